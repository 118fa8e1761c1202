// Draws small scenes into a real window and checks the pixels that come out.
#include "LogCapture.h"
#include "TestFiles.h"

#include "platform/rm/RenderWindow.h"
#include "platform/rm/ShaderProgram.h"
#include "platform/rm/SoftwareContext.h"
#include "platform/rm/System.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace rm;

constexpr int kWidth = 200, kHeight = 150;

// Adopts the reference a create call left in *slot; reads the slot only after the call.
template <class T>
Ref<T> adopt(ResultCode r, T** slot)
{
    // A failed call is recorded but does not stop the test, so callers still get a Ref. The slot
    // comes by address because the order in which arguments are evaluated is unspecified; both are
    // finished before this body runs.
    EXPECT_EQ(r, kOk);
    return Ref<T>(*slot);
}

ResultCode checkerTexture(const char* name, void*, Texture** out)
{
    // Left pixel the transparent mid grey, right pixel blue.
    if (std::string(name) != "half.bmp")
        return kErrBadFile;
    Image image;
    image.width = 2;
    image.height = 1;
    image.bytesPerLine = 2;
    image.paletted = true;
    image.palette = {{127, 127, 127}, {0, 0, 255}};
    image.palette.resize(256);
    // One byte per pixel, each an index into the palette: 0 gives the grey, 1 the blue.
    image.pixels = {0, 1};
    auto* texture = new Texture(std::move(image));
    texture->setDecalTransparency(true);
    // 0x7F is 127, so this colour equals palette entry 0 and has to change together with it.
    texture->setDecalTransparentColor(0xFF7F7F7F);
    *out = texture;
    return kOk;
}

// A white scene under full white ambient light, where a face shows exactly its own colour. Tests
// add squares with addMeshes(), change lights or qualities, and read pixels from what draw()
// returns.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(kWidth, kHeight);
        window.show();
        QElapsedTimer timer;
        timer.start();
        // Exposure arrives as an event, so events are pumped here. After 5 seconds the loop gives
        // up and the assertion below ends the test.
        while (!window.isExposed() && timer.elapsed() < 5000)
            QGuiApplication::processEvents();
        ASSERT_TRUE(window.isExposed());

        System* s = nullptr;
        system = adopt(System::create(&s), &s);
        Device* d = nullptr;
        device = adopt(system->createDevice(&window, kWidth, kHeight, false, &d), &d);
        ASSERT_TRUE(device);
        device->setQuality(qualityFlat);
        device->setKeepFrames(true);

        Frame* f = nullptr;
        root = adopt(system->createFrame(nullptr, &f), &f);
        root->setSceneBackground({1, 1, 1});
        camera = adopt(system->createFrame(root.get(), &f), &f);
        camera->setPosition(root.get(), {0, 0, -10});
        camera->setOrientation(root.get(), {0, 0, 1}, {0, 1, 0});
        Light* l = nullptr;
        ambient = adopt(system->createLight(lightAmbient, {1, 1, 1}, &l), &l);
        root->addLight(ambient.get());

        Viewport* v = nullptr;
        viewport = adopt(system->createViewport(device.get(), camera.get(), 0, 0, kWidth, kHeight, &v), &v);
        // Each setter refuses a plane on the wrong side of the other, so the back plane moves out
        // first. The squares, at distance 10, then lie between 1 and 1000.
        viewport->setBack(1000);
        viewport->setFront(1);
    }

    // Hangs one new frame under the root and fills it with the meshes of the text, asking for
    // position 0, 1, 2 and so on until a load fails. That failure is the normal end: three squares
    // take four loads. The local Refs then go, while the root keeps the frame and the frame its
    // meshes.
    void addMeshes(const std::string& text)
    {
        Frame* f = nullptr;
        Ref<Frame> frame = adopt(system->createFrame(root.get(), &f), &f);
        LoadSource source;
        // The source points into the caller's text, which has to live until the last load.
        source.data = text.data();
        source.size = text.size();
        for (uint32_t position = 0;; ++position) {
            MeshBuilder* m = nullptr;
            Ref<MeshBuilder> builder = adopt(system->createMeshBuilder(&m), &m);
            if (builder->load(source, position, loadFromMemory | loadByPosition, checkerTexture, nullptr)
                != kOk)
                break;
            builder->setQuality(qualityFlat);
            frame->addVisual(builder.get());
        }
    }

    QImage draw()
    {
        EXPECT_EQ(viewport->clear(clearAll), kOk);
        EXPECT_EQ(viewport->render(root.get()), kOk);
        EXPECT_EQ(device->update(), kOk);
        return device->lastFrame();
    }

    // Members are destroyed in reverse order, so the window goes after the Refs to the device that
    // draws into it.
    RenderWindow window;
    Ref<System> system;
    Ref<Device> device;
    Ref<Frame> root, camera;
    Ref<Light> ambient;
    Ref<Viewport> viewport;
};

// Where a world point in the plane z = 0 lands, seen from 10 units away with field 0.5.
QPoint screenOf(float x, float y)
{
    // The view reaches 0.5 * 10 = 5 units to each side and 5 * 150 / 200 = 3.75 up and down. Point
    // (3, 0) lands at x = 100 * (1 + 3 / 5) = 160, y = 75. The y term is subtracted because pixel
    // rows count downwards.
    const float halfWidth = 0.5f * 10, halfHeight = halfWidth * kHeight / kWidth;
    return {static_cast<int>(kWidth / 2.0f * (1 + x / halfWidth)),
        static_cast<int>(kHeight / 2.0f * (1 - y / halfHeight))};
}

TEST_F(RenderTest, SceneIsDrawnUnmirroredOnItsBackground)
{
    // A mirrored picture would swap red and green, and an upside-down one would put blue below the
    // middle. The origin stays uncovered: red starts at x = 2, green ends at -2, blue starts at y
    // = 1.5.
    addMeshes(rmtest::kHeader + rmtest::square("Right", 3, 0, 0, 2, "1.0;0.0;0.0")
        + rmtest::square("Left", -3, 0, 0, 2, "0.0;1.0;0.0")
        + rmtest::square("Up", 0, 2, 0, 1, "0.0;0.0;1.0"));
    const QImage frame = draw();
    ASSERT_EQ(frame.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(frame.pixel(screenOf(3, 0)), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(screenOf(-3, 0)), qRgb(0, 255, 0));
    EXPECT_EQ(frame.pixel(screenOf(0, 2)), qRgb(0, 0, 255));
    EXPECT_EQ(frame.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(screenOf(0, 0)), qRgb(255, 255, 255));
}

TEST_F(RenderTest, BackFacesAreNotDrawn)
{
    addMeshes(rmtest::kHeader + rmtest::square("Front", 0, 0, 0, 4, "1.0;0.0;0.0"));
    EXPECT_EQ(draw().pixel(kWidth / 2, kHeight / 2), qRgb(255, 0, 0)) << "seen from the front";
    // The same square seen from behind.
    camera->setPosition(root.get(), {0, 0, 10});
    // The camera must turn round as well as move; looking away from the square it would see white
    // whether or not back faces are drawn.
    camera->setOrientation(root.get(), {0, 0, -1}, {0, 1, 0});
    EXPECT_EQ(draw().pixel(kWidth / 2, kHeight / 2), qRgb(255, 255, 255));
}

TEST_F(RenderTest, PaletteTextureWithTransparentGrey)
{
    addMeshes(rmtest::kHeader + rmtest::square("Half", 0, 0, 0, 4, "1.0;1.0;1.0", "half.bmp"));
    const QImage frame = draw();
    EXPECT_EQ(frame.pixel(screenOf(-1, 0)), qRgb(255, 255, 255)) << "transparent half shows the background";
    EXPECT_EQ(frame.pixel(screenOf(1, 0)), qRgb(0, 0, 255));
    // Just right of the middle, the nearest qualities take the blue texel whole; linear
    // filtering blends in the grey beside it.
    struct Case {
        uint8_t quality;
        bool pureBlue;
    };
    // The square spans x from -2 to 2, so x = 0.2 lies at 2.2 / 4 = 0.55 of the texture, or 1.1
    // texels in. Nearest takes texel 1, the blue one. Linear weighs the texel centres at 0.5 and
    // 1.5, giving about 0.4 grey to 0.6 blue.
    for (const Case c :
        {Case{textureNearest, true}, Case{textureMipNearest, true}, Case{textureLinear, false}}) {
        device->setTextureQuality(c.quality);
        EXPECT_EQ(draw().pixel(screenOf(0.2f, 0)) == qRgb(0, 0, 255), c.pureBlue)
            << "quality " << int(c.quality);
    }
}

TEST_F(RenderTest, LightsShadeFacesByTheirDirection)
{
    // The fixture's own Ref keeps the camera alive until it is put back, after the light frame has
    // joined the root.
    root->deleteChild(camera.get());
    ambient->setColor({0.2f, 0.2f, 0.2f});
    Frame* f = nullptr;
    Ref<Frame> lightFrame = adopt(system->createFrame(root.get(), &f), &f);
    lightFrame->setOrientation(root.get(), {0, 0, 1}, {0, 1, 0});  // shining away from the camera
    Light* l = nullptr;
    Ref<Light> sun = adopt(system->createLight(lightDirectional, {0.5f, 0.5f, 0.5f}, &l), &l);
    lightFrame->addLight(sun.get());
    root->addChild(camera.get());
    addMeshes(rmtest::kHeader + rmtest::square("Lit", 0, 0, 0, 4, "1.0;1.0;1.0"));
    const QRgb lit = draw().pixel(kWidth / 2, kHeight / 2);
    // The light hits the face head on and counts in full: 0.2 ambient + 0.5 directional = 0.7,
    // which is 178.5 of 255.
    EXPECT_NEAR(qRed(lit), 0.7 * 255, 2);
    // Every shade mode lights a flat face alike.
    for (const uint32_t shade : {shadeFlat, shadeGouraud, shadePhong}) {
        // The light and camera frames hold no visuals, so the inner loop meets just the meshes
        // from addMeshes(), which makes the cast to MeshBuilder valid. Mesh and device have
        // separate qualities, and both are set to the mode under test.
        for (const Ref<Frame>& child : root->children()) {
            for (const Ref<Visual>& visual : child->visuals())
                static_cast<MeshBuilder*>(visual.get())->setQuality(shade | lightOn | fillSolid);
        }
        device->setQuality(shade | lightOn | fillSolid);
        EXPECT_NEAR(qRed(draw().pixel(kWidth / 2, kHeight / 2)), 0.7 * 255, 2) << "shade mode " << shade;
    }

    // Lights off in the render quality: full colour whatever the lights.
    device->setQuality(shadeFlat | lightOff | fillSolid);
    EXPECT_EQ(draw().pixel(kWidth / 2, kHeight / 2), qRgb(255, 255, 255));
    // Wireframe draws the square's edges and leaves its middle empty.
    device->setQuality(shadeFlat | lightOff | fillWireframe);
    root->setSceneBackground({0, 0, 0});
    const QImage wires = draw();
    // The square is two triangles, so a diagonal may cross its middle. At 20 pixels per unit both
    // ways it runs at 45 degrees, and the offset (3, 7) lies off either diagonal.
    EXPECT_EQ(wires.pixel(kWidth / 2 + 3, kHeight / 2 + 7), qRgb(0, 0, 0));
    for (const QPoint edge : {screenOf(2, 0), screenOf(-2, 0), screenOf(0, 2), screenOf(0, -2)}) {
        bool drawn = false;
        // Rounding may shift an edge by a pixel, so the probe steps across it: sideways for the
        // left and right edges, whose y is 75, and up and down for the other two.
        for (int d = -1; d <= 1; ++d)
            drawn = drawn
                || wires.pixel(edge + (edge.y() == kHeight / 2 ? QPoint(d, 0) : QPoint(0, d)))
                    == qRgb(255, 255, 255);
        EXPECT_TRUE(drawn) << "an edge through " << edge.x() << ", " << edge.y();
    }
    // Points: one pixel at each corner, nothing between them.
    device->setQuality(shadeFlat | lightOff | fillPoints);
    const QImage points = draw();
    const QPoint corner = screenOf(2, 2);
    int shown = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            shown += points.pixel(corner + QPoint(dx, dy)) == qRgb(255, 255, 255);
    }
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 2);
    EXPECT_EQ(points.pixel(screenOf(0, 2)), qRgb(0, 0, 0));
}

}  // namespace

TEST(ShaderProgramTest, AShaderThatDoesNotCompileLogsTheCompilersLog)
{
    const std::unique_ptr<SoftwareContext> context = SoftwareContext::create();
    if (!context || !context->makeCurrent(4, 4))
        GTEST_SKIP() << "no software OpenGL 3.3 context here";
    const std::string vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    const std::string fragment = "#version 330 core\nout vec4 c;\nvoid main() { c = undeclaredColour; }\n";
    // Capture has to start before link() logs. If nothing was logged, value(0) gives an empty
    // string and the checks below fail without reading past the list.
    const LogCapture log;
    EXPECT_EQ(ShaderProgram::link(context->gl(), vertex, fragment), 0u);
    const QString line = log.taken().value(0);
    EXPECT_TRUE(line.startsWith("oze.rm: fragment shader does not compile:")) << line.toStdString();
    EXPECT_TRUE(line.contains("undeclaredColour")) << line.toStdString();
    // The vertex shader, the context's first, compiled and went with the failed fragment shader.
    EXPECT_FALSE(context->gl().glIsShader(1));
}
