// The shipped data files in the 3D view: the floor shows the sheet unmirrored where the world
// coordinates say, and every character stands on it.
#include "TestOutput.h"
#include "ViewProjection.h"

#include "archive/JoinFile.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/ui/WorkspaceSettings.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The workspace's own 3D settings, so that the pictures here are the ones a child sees.
class DataSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::setMessageBoxResponder([](const win::MessageBoxRequest& r) {
            ADD_FAILURE() << r.caption << ": " << r.text;
            return win::idOk;
        });
        form.resize(640, 400);
        viewport = new TDXViewport(&form);
        viewport->setGeometry(220, 48, 400, 300);
        ApplyWorkspaceSettings(core, scene, camera, sun, ambient, character);
        core.DXViewport = viewport;
        form.show();
        QApplication::processEvents();
        ASSERT_TRUE(core.Create(nullptr, PROGRAM_DIR "/bmp.mte"));
        ASSERT_TRUE(QDir::setCurrent(DATA_DIR));
        const rm::Frame* floorFrame = core.AddMeshFromFile("00.x", 0, 0, 0);
        ASSERT_NE(floorFrame, nullptr);
        floor = TDXCore::MeshTexture(floorFrame);
        ASSERT_NE(floor, nullptr);
        core.GetD3DRM()->Device->setKeepFrames(true);
    }
    void TearDown() override
    {
        character.Destroy();
        core.Destroy();
        win::setMessageBoxResponder({});
    }

    QImage draw(const char* name)
    {
        EXPECT_TRUE(core.RenderScene());
        const QImage frame = core.GetD3DRM()->Device->lastFrame();
        frame.save(testOutputPath(QString("%1.png").arg(name)));
        return frame;
    }

    QPoint project(float x, float y, float z) const
    {
        return viewPoint(scene.Camera->Frame()->worldTransform(), {x, y, z});
    }

    void loadCharacter(const char* entry)
    {
        TJoinFile archive("ANI");
        ASSERT_TRUE(archive.Open("AniMesh.jx"));
        std::unique_ptr<uint8_t[]> data;
        int32_t size = 0;
        ASSERT_TRUE(archive.Read(entry, data, size));
        character.Destroy();
        ASSERT_TRUE(character.Create(data.get(), size));
    }

    QWidget form;
    TDXViewport* viewport = nullptr;
    TDXLight sun, ambient;
    TDXCamera camera;
    TDXScene scene;
    TDXCore core{&form};
    TDXAnimation character;
    rm::Texture* floor = nullptr;
};

TEST_F(DataSceneTest, SheetPixelsShowWhereTheWorldSays)
{
    rm::Image& image = floor->image();
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 256);
    ASSERT_TRUE(image.paletted);
    // Bright red (sheet palette entry 9) in a block around column 177, row 77: that is
    // world x = 500, z = 500, ahead and to the right of the camera.
    const uint8_t red = 9;
    ASSERT_EQ(image.palette[red].red, 255);
    ASSERT_EQ(image.palette[red].green, 0);
    for (int row = 72; row <= 82; ++row) {
        for (int col = 172; col <= 182; ++col)
            image.row(row)[col] = red;
    }
    floor->changed(true, false);
    const QImage frame = draw("floor");
    const QRgb seen = frame.pixel(project(500, 0, 500));
    EXPECT_GT(qRed(seen), 200);
    EXPECT_LT(qGreen(seen), 60);
    // Its mirror image across the middle stays clear.
    EXPECT_GT(qGreen(frame.pixel(project(-500, 0, 500))), 200);
}

TEST_F(DataSceneTest, EveryCharacterStandsAtItsPlace)
{
    // Close up, three-quarters from the front.
    scene.SetCamPosition(260, 230, 330);
    scene.SetCamOrientation(-260, -150, -330);
    for (const char* entry : {"01B", "02B", "03B"}) {
        loadCharacter(entry);
        character.SetPosition(0, 0, 0);
        character.SetOrientation(0.6, 0);
        character.Play = true;
        character.Animate(800);
        const QImage frame = draw(entry);
        const QRgb atFeet = frame.pixel(project(0, 40, 0));
        EXPECT_FALSE(qRed(atFeet) > 240 && qGreen(atFeet) > 240 && qBlue(atFeet) > 240)
            << entry << " not drawn";
    }
    // Hidden high above the floor, the character leaves the view.
    character.SetPosition(0, 10000, 0);
    const QImage empty = draw("hidden");
    const QRgb atFeet = empty.pixel(project(0, 40, 0));
    EXPECT_TRUE(qRed(atFeet) > 240 && qGreen(atFeet) > 240 && qBlue(atFeet) > 240);
}

// The brown and orange of the snail's shell, and the yellow-green of its body, in a picture
// (its face's pinks are neither).
struct SnailParts {
    QRect shell, body;
    explicit SnailParts(const QImage& frame)
    {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                if (qGreen(p) * 100 < qRed(p) * 65 && qBlue(p) * 100 < qGreen(p) * 70)
                    shell |= QRect(x, y, 1, 1);
                else if (qGreen(p) > qRed(p) && qGreen(p) > qBlue(p) + 60)
                    body |= QRect(x, y, 1, 1);
            }
        }
    }
};

TEST_F(DataSceneTest, TheSnailCarriesARoundShellOnTheBackHalfOfItsBody)
{
    loadCharacter("02B");
    character.SetPosition(0, 0, 0);
    character.SetOrientation(0, 0);
    // From its right side, low: its head (+z) to the right of the picture.
    scene.SetCamPosition(450, 60, 0);
    scene.SetCamOrientation(-1, 0, 0);
    const SnailParts side(draw("snail-side"));
    ASSERT_FALSE(side.shell.isEmpty());
    ASSERT_FALSE(side.body.isEmpty());
    const double roundness = static_cast<double>(side.shell.width()) / side.shell.height();
    EXPECT_GT(roundness, 0.85) << "a round disc seen from the side";
    EXPECT_LT(roundness, 1.2);
    EXPECT_GT(side.body.width(), 2 * side.body.height()) << "a long, low body, its head raised";
    EXPECT_LT(side.shell.center().x(), side.body.center().x()) << "the shell sits on the back half";
    EXPECT_LT(side.shell.bottom(), side.body.bottom()) << "on the body, not on the ground";

    // From behind the disc stands on edge: much narrower than high, not an upright tube.
    scene.SetCamPosition(0, 60, -450);
    scene.SetCamOrientation(0, 0, 1);
    const SnailParts back(draw("snail-back"));
    ASSERT_FALSE(back.shell.isEmpty());
    EXPECT_LT(back.shell.width(), 0.6 * back.shell.height());
}

}  // namespace
