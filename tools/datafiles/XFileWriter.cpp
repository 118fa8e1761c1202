/*
 * Prints a model's frame tree depth first and then its animation, behind a fixed header line. One
 * Writer gathers the text in a single stream: frame() calls mesh() for its meshes and itself for
 * its children, each with a deeper indent, and list() gives arrays their count and separators. The
 * small functions in front format numbers, matrices and colours.
 */
#include "XFileWriter.h"

#include <cstdio>
#include <sstream>

namespace datafiles {

namespace {

// Shortest of up to four decimals, always with a decimal point, never "-0.0".
std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    std::string s = text;
    // Stops at the digit right after the point: 2.5000 becomes 2.5, and 3.0000 becomes 3.0.
    while (s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    // A tiny negative value such as -0.00001 is rounded to -0.0000 and arrives here as -0.0.
    if (s == "-0.0")
        s = "0.0";
    return s;
}

// Sixteen numbers row by row with commas between them; the callers add the closing semicolons.
std::string matrixNumbers(const Matrix4& m)
{
    std::string s;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            if (!s.empty())
                s += ',';
            s += number(m(row, column));
        }
    return s;
}

// Ends with the semicolon of its last component. The caller adds another, which closes the colour
// as a whole.
std::string color(const Material::Color& c)
{
    return number(c.r) + ';' + number(c.g) + ';' + number(c.b) + ';';
}

class Writer {
public:
    std::string text() const { return out_.str(); }

    void frame(const Frame& frame, const std::string& indent)
    {
        out_ << indent << "Frame " << frame.name << " {\n";
        out_ << indent << "  FrameTransformMatrix {\n";
        out_ << indent << "    " << matrixNumbers(frame.transform) << ";;\n";
        out_ << indent << "  }\n";
        for (const Mesh& mesh : frame.meshes)
            this->mesh(mesh, indent + "  ");
        // Here and for the meshes, this-> is needed because a local name hides the method of the
        // same name.
        for (const Frame& child : frame.children)
            this->frame(child, indent + "  ");
        out_ << indent << "}\n";
    }

    void animationSet(const Model& model)
    {
        out_ << "AnimationSet " << model.animationName << " {\n";
        for (const Model::Track& track : model.tracks) {
            out_ << "  Animation {\n";
            // A name in braces refers to a frame written earlier, so the set has to follow the
            // frame tree and the name has to match one in it.
            out_ << "    { " << track.frame << " }\n";
            out_ << "    AnimationKey {\n";
            out_ << "      4;\n";
            out_ << "      " << track.keys.size() << ";\n";
            for (size_t i = 0; i < track.keys.size(); ++i) {
                const Model::Key& key = track.keys[i];
                // The key's time, the count of its values, then the matrix. Keys are parted by
                // commas and the last one ends the array with a semicolon.
                out_ << "      " << key.time << ";16;" << matrixNumbers(key.transform) << ";;"
                     << (i + 1 < track.keys.size() ? ",\n" : ";\n");
            }
            out_ << "    }\n";
            out_ << "  }\n";
        }
        out_ << "}\n";
    }

private:
    // Writes the count, then the items. print() closes the item's own members; the separator after
    // it is added here, a comma between items and a semicolon after the last.
    template <typename Item, typename Print>
    void list(const std::vector<Item>& items, const std::string& indent, Print print)
    {
        out_ << indent << items.size() << ";\n";
        for (size_t i = 0; i < items.size(); ++i) {
            out_ << indent;
            print(items[i]);
            out_ << (i + 1 < items.size() ? ",\n" : ";\n");
        }
    }

    // Each face gives its corner count first, as in 3;0,1,2; for one triangle. mesh() writes the
    // same faces for positions and for normals, so both arrays must run in the same order.
    void triangles(const Mesh& mesh, const std::string& indent)
    {
        list(mesh.triangles, indent, [this](const std::array<uint32_t, 3>& t) {
            out_ << "3;" << t[0] << ',' << t[1] << ',' << t[2] << ';';
        });
    }

    void mesh(const Mesh& mesh, const std::string& indent)
    {
        const std::string inner = indent + "  ";
        const std::string body = inner + "  ";
        out_ << indent << "Mesh " << mesh.name << " {\n";
        list(mesh.positions, inner,
            [this](Vec3 p) { out_ << number(p.x) << ';' << number(p.y) << ';' << number(p.z) << ';'; });
        triangles(mesh, inner);

        out_ << inner << "MeshNormals {\n";
        list(mesh.normals, body,
            [this](Vec3 n) { out_ << number(n.x) << ';' << number(n.y) << ';' << number(n.z) << ';'; });
        triangles(mesh, body);
        out_ << inner << "}\n";

        out_ << inner << "MeshTextureCoords {\n";
        // Texture coordinates have no face list of their own: they go by the index of the
        // position, one for each.
        list(mesh.texCoords, body,
            [this](Mesh::TexCoord t) { out_ << number(t.u) << ';' << number(t.v) << ';'; });
        out_ << inner << "}\n";

        // One material for the whole mesh: every face uses index 0.
        out_ << inner << "MeshMaterialList {\n";
        out_ << body << "1;\n";
        out_ << body << mesh.triangles.size() << ";\n";
        // Three triangles give 0,0,0;; on a single line, indented only before the first.
        for (size_t i = 0; i < mesh.triangles.size(); ++i)
            out_ << (i == 0 ? body : std::string()) << '0' << (i + 1 < mesh.triangles.size() ? "," : ";;\n");
        const Material& m = mesh.material;
        out_ << body << "Material {\n";
        // The diffuse colour is the one with an alpha value, fixed here at opaque.
        out_ << body << "  " << number(m.diffuse.r) << ';' << number(m.diffuse.g) << ';'
             << number(m.diffuse.b) << ";1.0;;\n";
        out_ << body << "  " << number(m.power) << ";\n";
        out_ << body << "  " << color(m.specular) << ";\n";
        out_ << body << "  " << color(m.emissive) << ";\n";
        if (!m.texture.empty()) {
            out_ << body << "  TextureFilename {\n";
            out_ << body << "    \"" << m.texture << "\";\n";
            out_ << body << "  }\n";
        }
        out_ << body << "}\n";
        out_ << inner << "}\n";
        out_ << indent << "}\n";
    }

    std::ostringstream out_;
};

}  // namespace

std::string XFileWriter::write(const Model& model)
{
    Writer writer;
    writer.frame(model.root, "");
    // A model without tracks gets no animation set at all, rather than an empty one.
    if (!model.tracks.empty())
        writer.animationSet(model);
    // Readers expect this at the very start: format version 3.2, as text, with 32-bit floats.
    return "xof 0302txt 0032\n" + writer.text();
}

}  // namespace datafiles
