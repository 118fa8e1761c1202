#pragma once

#include <string>

namespace rmtest {

// A red two-by-two square facing a camera that looks along +z, in a frame 10 units to the
// right, with an animation that lifts the frame 5 units between key times 0 and 10.
inline const std::string kAnimatedSquare = R"(xof 0303txt 0032
Material Red {
  1.0;0.0;0.0;1.0;;
  0.0;
  0.0;0.0;0.0;;
  0.0;0.0;0.0;;
}
Frame Body {
  FrameTransformMatrix {
    1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,10.0,0.0,0.0,1.0;;
  }
  Mesh Square {
    4;
    -1.0;-1.0;0.0;,
    -1.0;1.0;0.0;,
    1.0;1.0;0.0;,
    1.0;-1.0;0.0;;
    2;
    3;0,1,2;,
    3;0,2,3;;
    MeshMaterialList {
      1;
      2;
      0,
      0;;
      {Red}
    }
    MeshTextureCoords {
      4;
      0.0;1.0;,
      0.0;0.0;,
      1.0;0.0;,
      1.0;1.0;;
    }
  }
}
AnimationSet Lift {
  Animation {
    {Body}
    AnimationKey {
      2;
      2;
      0;3;0.0,0.0,0.0;;,
      10;3;10.0,5.0,0.0;;;
    }
  }
}
)";

// A square of side `size` centred at (x, y, z) facing -z, in colour (r, g, b), optionally
// textured with `texture`; several of these make a file with several meshes.
inline std::string square(const std::string& name, float x, float y, float z, float size, const char* rgb,
    const std::string& texture = "")
{
    const float h = size / 2;
    auto f = [](float v) { return std::to_string(v); };
    std::string s = "Mesh " + name + " {\n4;\n";
    s += f(x - h) + ";" + f(y - h) + ";" + f(z) + ";,\n";
    s += f(x - h) + ";" + f(y + h) + ";" + f(z) + ";,\n";
    s += f(x + h) + ";" + f(y + h) + ";" + f(z) + ";,\n";
    s += f(x + h) + ";" + f(y - h) + ";" + f(z) + ";;\n";
    s += "2;\n3;0,1,2;,\n3;0,2,3;;\n";
    s += "MeshMaterialList {\n1;\n2;\n0,\n0;;\nMaterial {\n" + std::string(rgb)
        + ";1.0;;\n0.0;\n0.0;0.0;0.0;;\n0.0;0.0;0.0;;\n";
    if (!texture.empty())
        s += "TextureFilename { \"" + texture + "\"; }\n";
    s += "}\n}\n";
    s += "MeshTextureCoords {\n4;\n0.0;1.0;,\n0.0;0.0;,\n1.0;0.0;,\n1.0;1.0;;\n}\n";
    s += "}\n";
    return s;
}

inline const std::string kHeader = "xof 0303txt 0032\n";

}  // namespace rmtest
