/*
 * Draws a frame tree in two steps: collect() flattens it into lists of lights and of meshes with
 * their world matrices, then render() sets view, lights and fog once and draws the mesh groups
 * with a single shader program. Vertex data and textures are uploaded when a draw first needs them
 * and kept in maps by resource id; dropDeadResources() removes entries whose id was retired.
 * initialize() must have succeeded before render(), and the OpenGL context must be current for
 * both and for the destructor.
 */
#include "Renderer.h"

#include "platform/rm/GpuResources.h"
#include "platform/rm/Light.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/ShaderProgram.h"
#include "platform/rm/Texture.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace rm {
namespace {

struct Filters {
    int minify, magnify;
    bool mipmaps;
};

// In a GL_x_MIPMAP_y name, x picks texels within one level and y says whether two levels are
// blended. So textureLinearMipNearest blends two levels but takes the nearest texel in each.
// Magnifying never reads the smaller copies, so only the x part carries over to it.
Filters filtersOf(uint8_t quality)
{
    switch (quality) {
    case textureLinear:
        return {GL_LINEAR, GL_LINEAR, false};
    case textureMipNearest:
        return {GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, true};
    case textureMipLinear:
        return {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, true};
    case textureLinearMipNearest:
        return {GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST, true};
    case textureLinearMipLinear:
        return {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, true};
    default:
        return {GL_NEAREST, GL_NEAREST, false};
    }
}

const char* const kLighting = R"(
const int MAX_LIGHTS = 8;
uniform int uLightCount;
uniform int uLightType[MAX_LIGHTS];
uniform vec3 uLightColor[MAX_LIGHTS];
uniform vec3 uLightPosition[MAX_LIGHTS];
uniform vec3 uLightDirection[MAX_LIGHTS];
uniform float uUmbra;
uniform float uPenumbra;

vec3 lighting(vec3 p, vec3 n)
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        int type = uLightType[i];
        if (type == 0) {
            sum += uLightColor[i];
            continue;
        }
        vec3 toLight = type == 3 ? -uLightDirection[i] : normalize(uLightPosition[i] - p);
        float k = max(dot(n, toLight), 0.0);
        if (type == 2) {
            float angle = acos(clamp(dot(-toLight, uLightDirection[i]), -1.0, 1.0));
            k *= 1.0 - smoothstep(uUmbra, uPenumbra, angle);
        }
        sum += uLightColor[i] * k;
    }
    return min(sum, vec3(1.0));
}
)";

// The attribute locations must match those meshFor() sets up. Flat and Gouraud light is worked out
// here, per vertex; a flat output is not interpolated, so the whole triangle takes the light of
// one corner. vDepth is the distance along the camera's z axis, for the fog.
const char* const kVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aFaceNormal;
layout(location = 3) in vec2 aUv;
uniform mat4 uWorld;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform int uShade;
uniform bool uLit;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec3 vFlatLight;
out vec3 vSmoothLight;
out vec2 vUv;
out float vDepth;

void main()
{
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = normalize(mat3(uNormalMatrix) * aNormal);
    vec3 faceNormal = normalize(mat3(uNormalMatrix) * aFaceNormal);
    vFlatLight = vec3(1.0);
    vSmoothLight = vec3(1.0);
    if (uLit && uShade == 0)
        vFlatLight = lighting(world.xyz, faceNormal);
    if (uLit && uShade == 1)
        vSmoothLight = lighting(world.xyz, vNormal);
    vUv = aUv;
    vDepth = (uView * world).z;
    gl_Position = uViewProjection * world;
    gl_PointSize = 1.0;  // the points fill mode draws each vertex as one pixel
}
)";

// A texture replaces uColor rather than tinting it. Discarded pixels write no depth either, so
// what lies behind them shows. In fog, f is the share of the surface's own colour that is left: in
// mode 0 with start 10 and end 110, a depth of 60 gives (110 - 60) / 100 = 0.5. The 1e-6 keeps the
// division defined when start and end are equal.
const char* const kFragmentMain = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec3 vFlatLight;
in vec3 vSmoothLight;
in vec2 vUv;
in float vDepth;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uColor;
uniform bool uLit;
uniform int uShade;
uniform bool uFog;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uFogDensity;
out vec4 fragColor;

void main()
{
    vec4 base = uTextured ? texture(uTexture, vUv) : vec4(uColor, 1.0);
    if (base.a < 0.5)
        discard;
    // Plain branches, not a conditional expression: the compiler may work out both sides of
    // one for every pixel, and per-pixel lighting is by far the dearest part of a frame.
    vec3 light = vec3(1.0);
    if (uLit) {
        if (uShade == 0)
            light = vFlatLight;
        else if (uShade == 1)
            light = vSmoothLight;
        else
            light = lighting(vWorldPosition, normalize(vNormal));
    }
    vec3 color = base.rgb * light;
    if (uFog) {
        float f;
        if (uFogMode == 0)
            f = (uFogEnd - vDepth) / max(uFogEnd - uFogStart, 1e-6);
        else if (uFogMode == 1)
            f = exp(-uFogDensity * vDepth);
        else
            f = exp(-(uFogDensity * vDepth) * (uFogDensity * vDepth));
        color = mix(uFogColor, color, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

Renderer::Renderer(GlApi& gl)
    : gl_(gl)
{
}

Renderer::~Renderer()
{
    for (auto& [id, list] : meshes_) {
        for (GpuMesh& m : list) {
            gl_.glDeleteBuffers(1, &m.vbo);
            gl_.glDeleteVertexArrays(1, &m.vao);
        }
    }
    for (auto& [id, t] : textures_)
        gl_.glDeleteTextures(1, &t.name);
    if (program_)
        gl_.glDeleteProgram(program_);
}

bool Renderer::initialize()
{
    // GLSL wants #version ahead of any other code, so it goes in front of the lighting code that
    // both mains call.
    const std::string header = "#version 330 core\n";
    program_ = ShaderProgram::link(gl_, header + kLighting + kVertexMain, header + kLighting + kFragmentMain);
    if (!program_)
        return false;
    findUniforms();
    return true;
}

// Locations stay fixed once a program is linked, so one lookup is enough. A uniform the linker
// dropped as unused gets -1, which the glUniform calls ignore.
void Renderer::findUniforms()
{
    const auto at
        = [this](const std::string& name) { return gl_.glGetUniformLocation(program_, name.c_str()); };
    u_.viewProjection = at("uViewProjection");
    u_.view = at("uView");
    u_.world = at("uWorld");
    u_.normalMatrix = at("uNormalMatrix");
    u_.shade = at("uShade");
    u_.lit = at("uLit");
    u_.textured = at("uTextured");
    u_.color = at("uColor");
    u_.texture = at("uTexture");
    u_.fog = at("uFog");
    u_.fogMode = at("uFogMode");
    u_.fogColor = at("uFogColor");
    u_.fogStart = at("uFogStart");
    u_.fogEnd = at("uFogEnd");
    u_.fogDensity = at("uFogDensity");
    u_.lightCount = at("uLightCount");
    u_.umbra = at("uUmbra");
    u_.penumbra = at("uPenumbra");
    // Array elements are looked up one by one, as in uLightType[3]; kMaxLights must not exceed
    // MAX_LIGHTS in the shader.
    for (int i = 0; i < kMaxLights; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        u_.lightType[i] = at("uLightType" + index);
        u_.lightColor[i] = at("uLightColor" + index);
        u_.lightPosition[i] = at("uLightPosition" + index);
        u_.lightDirection[i] = at("uLightDirection" + index);
    }
}

void Renderer::clear(const ViewRect& rect, Color background, uint32_t flags)
{
    // glClear ignores the viewport; the scissor box is what confines it to the view.
    gl_.glEnable(GL_SCISSOR_TEST);
    // OpenGL counts y from the bottom: in a window 480 high, a view 100 high at y 20 starts at 480
    // - 20 - 100 = 360.
    gl_.glScissor(rect.x, rect.windowHeight - rect.y - rect.height, rect.width, rect.height);
    unsigned mask = 0;
    if (flags & clearTarget) {
        gl_.glClearColor(background.r, background.g, background.b, 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & clearDepth) {
        // With depth writes off, glClear would leave the depth buffer as it is.
        gl_.glDepthMask(GL_TRUE);
        gl_.glClearDepth(1.0);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask)
        gl_.glClear(mask);
    gl_.glDisable(GL_SCISSOR_TEST);
}

void Renderer::collect(Frame& frame, const Matrix& parentWorld)
{
    // The frame's own transform applies first, then its parent's, taking points from local to
    // world space.
    const Matrix world = frame.transform() * parentWorld;
    for (const Ref<Light>& light : frame.lights()) {
        lights_.push_back({light->type(), light->color(), world.origin(), normalized(world.axis(2))});
    }
    for (const Ref<Visual>& visual : frame.visuals()) {
        // Other kinds of visual are not drawn. The bare pointer needs the tree to keep its visuals
        // until render() has drawn them.
        if (const auto* builder = dynamic_cast<const MeshBuilder*>(visual.get()))
            items_.push_back({builder, world});
    }
    for (const Ref<Frame>& child : frame.children())
        collect(*child, world);
}

// This also catches builders whose groups were replaced, since setGroups() retires the old id.
void Renderer::dropDeadResources()
{
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (resourceAlive(it->first)) {
            ++it;
            continue;
        }
        for (GpuMesh& m : it->second) {
            gl_.glDeleteBuffers(1, &m.vbo);
            gl_.glDeleteVertexArrays(1, &m.vao);
        }
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (resourceAlive(it->first)) {
            ++it;
            continue;
        }
        gl_.glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
    }
}

// Uploads all groups of the builder on the first call for its id; an empty list means not uploaded
// yet. Replaced groups arrive under a new id, so existing buffers are never rewritten.
const Renderer::GpuMesh& Renderer::meshFor(const MeshBuilder& builder, size_t group)
{
    std::vector<GpuMesh>& list = meshes_[builder.id()];
    if (list.empty()) {
        for (const MeshGroup& g : builder.groups()) {
            GpuMesh m;
            m.vertexCount = static_cast<int>(g.vertices.size());
            gl_.glGenVertexArrays(1, &m.vao);
            gl_.glGenBuffers(1, &m.vbo);
            // The vertex array records the buffer and layout set up while it is bound, so drawing
            // only has to bind it.
            gl_.glBindVertexArray(m.vao);
            gl_.glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
            gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)),
                g.vertices.data(), GL_STATIC_DRAW);
            const auto attribute = [this](unsigned index, int size, size_t offset) {
                gl_.glEnableVertexAttribArray(index);
                gl_.glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                    reinterpret_cast<const void*>(offset));
            };
            attribute(0, 3, offsetof(MeshVertex, position));
            attribute(1, 3, offsetof(MeshVertex, normal));
            attribute(2, 3, offsetof(MeshVertex, faceNormal));
            // Reads two floats starting at u, so v must directly follow it in MeshVertex.
            attribute(3, 2, offsetof(MeshVertex, u));
            list.push_back(m);
        }
        gl_.glBindVertexArray(0);
    }
    return list[group];
}

// Leaves the texture bound on the active unit, which is what render() relies on; it ignores the
// returned name.
unsigned Renderer::textureFor(Texture& texture, uint8_t quality)
{
    GpuTexture& t = textures_[texture.id()];
    const Image& image = texture.image();
    if (t.name == 0) {
        gl_.glGenTextures(1, &t.name);
        t.version = 0;
    }
    gl_.glBindTexture(GL_TEXTURE_2D, t.name);
    if (t.version != texture.version()) {
        argb_.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
        texture.toArgb(argb_.data());
        gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // A picture of the same size reuses the storage. A new entry starts at 0 x 0, so the first
        // upload of a non-empty image takes the other branch, which allocates.
        if (t.width == image.width && t.height == image.height) {
            gl_.glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_BGRA, GL_UNSIGNED_BYTE, argb_.data());
        } else {
            gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_BGRA,
                GL_UNSIGNED_BYTE, argb_.data());
            t.width = image.width;
            t.height = image.height;
        }
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        t.version = texture.version();
        // The upload replaced only the full-size level; the smaller copies still show the old
        // pixels.
        t.mipmapped = false;
    }
    const Filters filters = filtersOf(quality);
    if (filters.mipmaps && !t.mipmapped) {
        gl_.glGenerateMipmap(GL_TEXTURE_2D);
        t.mipmapped = true;
    }
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters.minify);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filters.magnify);
    return t.name;
}

// Lights past the eighth in collect() order are left out, as the shader's arrays end there. Types
// go over as plain numbers, so LightType's values must be the ones lighting() tests for.
void Renderer::setLights(const std::vector<LightInfo>& lights)
{
    const int count = std::min(static_cast<int>(lights.size()), kMaxLights);
    gl_.glUniform1i(u_.lightCount, count);
    gl_.glUniform1f(u_.umbra, Light::kUmbra);
    gl_.glUniform1f(u_.penumbra, Light::kPenumbra);
    for (int i = 0; i < count; ++i) {
        const LightInfo& l = lights[static_cast<size_t>(i)];
        gl_.glUniform1i(u_.lightType[i], l.type);
        gl_.glUniform3f(u_.lightColor[i], l.color.r, l.color.g, l.color.b);
        gl_.glUniform3f(u_.lightPosition[i], l.position.x, l.position.y, l.position.z);
        gl_.glUniform3f(u_.lightDirection[i], l.direction.x, l.direction.y, l.direction.z);
    }
}

void Renderer::render(Frame& root, const RenderView& view, uint32_t deviceQuality, uint8_t textureQuality)
{
    dropDeadResources();
    lights_.clear();
    items_.clear();
    collect(root, Matrix{});

    gl_.glViewport(view.rect.x, view.rect.windowHeight - view.rect.y - view.rect.height, view.rect.width,
        view.rect.height);
    gl_.glEnable(GL_DEPTH_TEST);
    gl_.glDepthFunc(GL_LESS);
    gl_.glDepthMask(GL_TRUE);
    gl_.glEnable(GL_CULL_FACE);
    gl_.glFrontFace(GL_CW);  // front faces wind clockwise on screen, as the files have them
    gl_.glCullFace(GL_BACK);
    gl_.glEnable(GL_PROGRAM_POINT_SIZE);
    // The glUniform calls act on the program in use, so this must precede them.
    gl_.glUseProgram(program_);

    const Matrix viewMatrix = inverse(view.camera);
    const Matrix viewProjection = viewMatrix * view.projection;
    // GL_FALSE means no transposing: OpenGL takes every four stored floats as a column, so the
    // shader puts the matrix before the vector.
    gl_.glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.m.data());
    gl_.glUniformMatrix4fv(u_.view, 1, GL_FALSE, viewMatrix.m.data());
    setLights(lights_);

    const SceneFog& fog = root.sceneFog();
    gl_.glUniform1i(u_.fog, fog.enabled);
    gl_.glUniform1i(u_.fogMode, fog.mode);
    gl_.glUniform3f(u_.fogColor, fog.color.r, fog.color.g, fog.color.b);
    gl_.glUniform1f(u_.fogStart, fog.start);
    gl_.glUniform1f(u_.fogEnd, fog.end);
    gl_.glUniform1f(u_.fogDensity, fog.density);
    // A sampler holds a texture unit's number, not a texture's name; textureFor() binds on unit 0,
    // made active next.
    gl_.glUniform1i(u_.texture, 0);
    gl_.glActiveTexture(GL_TEXTURE0);

    for (const DrawItem& item : items_) {
        const uint32_t quality = item.builder->quality();
        // The device's quality is a ceiling: a mesh at shade 2 on a device at 1 is drawn at 1. The
        // shader compares this number with 0 and 1 directly, so shadeMask must cover the lowest
        // bits.
        const uint32_t shade = std::min(quality & shadeMask, deviceQuality & shadeMask);
        const bool lit = (quality & lightOn) && (deviceQuality & lightOn);
        const uint32_t fill = std::min(quality & fillMask, deviceQuality & fillMask);
        gl_.glPolygonMode(GL_FRONT_AND_BACK,
            fill >= fillSolid           ? GL_FILL
                : fill >= fillWireframe ? GL_LINE
                                        : GL_POINT);
        gl_.glUniform1i(u_.shade, static_cast<int>(shade));
        gl_.glUniform1i(u_.lit, lit);
        gl_.glUniformMatrix4fv(u_.world, 1, GL_FALSE, item.world.m.data());
        const Matrix normals = normalMatrix(item.world);
        gl_.glUniformMatrix4fv(u_.normalMatrix, 1, GL_FALSE, normals.m.data());

        const std::vector<MeshGroup>& groups = item.builder->groups();
        for (size_t g = 0; g < groups.size(); ++g) {
            const GpuMesh& mesh = meshFor(*item.builder, g);
            if (mesh.vertexCount == 0)
                continue;
            const bool textured = static_cast<bool>(groups[g].texture);
            if (textured)
                textureFor(*groups[g].texture, textureQuality);
            gl_.glUniform1i(u_.textured, textured);
            const Color& c = groups[g].color;
            gl_.glUniform3f(u_.color, c.r, c.g, c.b);
            gl_.glBindVertexArray(mesh.vao);
            gl_.glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
        }
    }
    gl_.glBindVertexArray(0);
    // OpenGL keeps the polygon mode, so a wireframe mesh drawn last would otherwise affect later
    // drawing.
    gl_.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

QImage Renderer::readFrame(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    gl_.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL delivers the bottom row first and QImage starts at the top, hence the vertical flip;
    // RGB32 then drops the alpha.
    return image.mirrored(false, true).convertToFormat(QImage::Format_RGB32);
}

}  // namespace rm
