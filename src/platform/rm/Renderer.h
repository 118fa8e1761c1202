#pragma once

#include "platform/rm/CoreTypes.h"
#include "platform/rm/Frame.h"
#include "platform/rm/GlApi.h"

#include <QImage>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rm {

class MeshBuilder;
class Texture;

// A rectangle of the window in its pixels, from its top-left corner, and the window's height.
struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
    int windowHeight = 0;
};

struct RenderView {
    Matrix camera;  // world placement of the camera frame
    Matrix projection;
    ViewRect rect;
};

// Draws frame trees with OpenGL: lights of the whole scene, meshes in the shade, light and fill
// modes of their render quality (capped by the device's), palette textures with a transparent
// colour, scene fog. Keeps card copies of meshes and textures and drops those of dead objects.
class Renderer {
public:
    explicit Renderer(GlApi& gl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool initialize();
    void clear(const ViewRect& rect, Color background, uint32_t flags);
    void render(Frame& root, const RenderView& view, uint32_t deviceQuality, uint8_t textureQuality);
    // The picture in the framebuffer being read (the back buffer of a window's, the colour of a
    // frame buffer object), `width` x `height` pixels from the bottom left.
    QImage readFrame(int width, int height);

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0;
        int vertexCount = 0;
    };
    struct GpuTexture {
        unsigned name = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool mipmapped = false;  // smaller copies made for the pixels of this version
    };
    struct LightInfo {
        int type;
        Color color;
        Vector position, direction;
    };
    struct DrawItem {
        const MeshBuilder* builder;
        Matrix world;
    };

    void collect(Frame& frame, const Matrix& parentWorld);
    void dropDeadResources();
    const GpuMesh& meshFor(const MeshBuilder& builder, size_t group);
    unsigned textureFor(Texture& texture, uint8_t quality);
    void setLights(const std::vector<LightInfo>& lights);
    void findUniforms();

    static constexpr int kMaxLights = 8;
    struct Uniforms {
        int viewProjection, view, world, normalMatrix, shade, lit, textured, color, texture;
        int fog, fogMode, fogColor, fogStart, fogEnd, fogDensity;
        int lightCount, umbra, penumbra;
        int lightType[kMaxLights], lightColor[kMaxLights], lightPosition[kMaxLights],
            lightDirection[kMaxLights];
    };

    GlApi& gl_;
    unsigned program_ = 0;
    Uniforms u_{};
    std::unordered_map<uint64_t, std::vector<GpuMesh>> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::vector<LightInfo> lights_;
    std::vector<DrawItem> items_;
    std::vector<uint32_t> argb_;
};

}  // namespace rm
