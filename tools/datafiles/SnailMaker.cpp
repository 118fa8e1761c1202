#include "SnailMaker.h"

#include "Angles.h"
#include "Eyes.h"
#include "FaceTexture.h"
#include "MeshBuilder.h"
#include "Pattern.h"
#include "ProceduralTexture.h"
#include "Shadow.h"
#include "WalkCycle.h"

#include <algorithm>
#include <cmath>

namespace datafiles {

namespace {

constexpr int kSteps = 8;

const char* const kShell = "snailshell.bmp";
const char* const kSkin = "snailskin.bmp";
const char* const kFace = "snailface.bmp";

const Color kSkinColor = Color::bytes(205, 215, 110);
const Color kSkinSpots = Color::bytes(175, 190, 85);

// The body stretches about this point on the ground under the shell, so its sole stays down.
const Vec3 kPivot{0.0f, 0.0f, -25.0f};
// Where the neck ends and the head begins, in the body's rest pose.
const Vec3 kNeck{0.0f, 44.0f, 86.0f};
// The middle of the shell's disc, over the back half of the body, and the top of the back.
const Vec3 kShellCentre{0.0f, 70.0f, -28.0f};
constexpr float kBack = 28.0f;
// The shell is a thick round disc standing on edge along the body, its faces to the sides.
constexpr float kShellRadius = 46.0f;
constexpr float kShellHalfThickness = 21.0f;
constexpr float kShellTurns = 2.6f;

// One face of the shell seen from the side (u right, v down, the disc filling the square): a
// spiral groove winds from the rim in to the middle, its coils lighter towards the rim, with
// fine growth lines across them.
Color shellColor(float u, float v)
{
    const Color caramel = Color::bytes(225, 130, 55), cream = Color::bytes(250, 215, 150);
    const Color groove = Color::bytes(110, 55, 25);
    const float x = 2.0f * u - 1.0f, y = 2.0f * v - 1.0f;
    const float r = std::min(std::sqrt(x * x + y * y), 1.0f);
    const float angle = std::atan2(y, x) / (2.0f * kPi);
    Color c = mix(caramel, cream, std::clamp((r - 0.3f) / 0.7f, 0.0f, 1.0f));
    const float growth = std::abs(std::fmod(angle * 60.0f + 60.0f, 1.0f) - 0.5f);
    c = mix(c, c * 0.88f, Pattern::inside(0.5f - growth - 0.4f, 0.05f));
    // Where along its coil a point lies: the groove runs where this passes a whole number.
    const float coil = r * kShellTurns - angle;
    const float fromGroove = std::abs(coil - std::round(coil));
    return mix(c, groove, Pattern::inside(0.09f - fromGroove, 0.04f) * std::clamp(r * 4.0f, 0.0f, 1.0f));
}

Color skinColor(float u, float v)
{
    return mix(kSkinColor, kSkinSpots, Pattern::inside(Pattern::scatterDistance(u, v, 8, 5) - 0.02f, 0.012f));
}

// A round disc thick as a snail's shell around `centre`, its faces towards -x and +x, each
// wearing the spiral seen from that side.
Mesh shell(Vec3 centre)
{
    return MeshBuilder("ShellMesh", Material::textured(kShell))
        .ellipsoid(Matrix4::rotationY(kPi / 2.0f) * Matrix4::translation(centre),
            {kShellRadius, kShellRadius, kShellHalfThickness}, 28, 12, kPi, MeshBuilder::Mapping::PoleView)
        .build();
}

Frame stalk(const char* name, float side)
{
    const Vec3 tip{7.0f * side, 30.0f, 6.0f};
    Frame frame{name, Matrix4::translation({9.0f * side, 16.0f, 2.0f}), {}, {}};
    frame.meshes.push_back(MeshBuilder(std::string(name) + "Mesh", Material::textured(kSkin))
                               .tube(Matrix4(), {{0.0f, -4.0f, 0.0f}, tip * 0.5f, tip}, {4.5f, 3.5f, 3.0f}, 8)
                               .build());
    MeshBuilder eye = Eyes::builder(std::string(name) + "Eye");
    Eyes::ball(eye, tip + Vec3{0.0f, 5.0f, 0.0f}, {0.25f * side, 0.1f, 1.0f}, 9.0f);
    frame.meshes.push_back(eye.build());
    return frame;
}

}  // namespace

Model SnailMaker::model()
{
    // A long, low body: the sole runs along the ground from the tapering tail, under the shell,
    // to the neck, which rises at the front.
    const std::vector<Vec3> spine{{0.0f, 2.0f, -100.0f}, {0.0f, 8.0f, -82.0f}, {0.0f, 13.0f, -55.0f},
        {0.0f, 15.0f, -25.0f}, {0.0f, 15.0f, 10.0f}, {0.0f, 14.0f, 45.0f}, {0.0f, 20.0f, 68.0f},
        {0.0f, 32.0f, 80.0f}, kNeck};
    const std::vector<float> girth{2.0f, 8.0f, 13.0f, 15.0f, 15.0f, 14.0f, 14.0f, 14.0f, 13.0f};
    std::vector<Vec3> fromPivot;
    for (Vec3 p : spine)
        fromPivot.push_back(p - kPivot);
    Frame body{"Body", {}, {}, {}};
    body.meshes.push_back(
        MeshBuilder("BodyMesh", Material::textured(kSkin)).tube(Matrix4(), fromPivot, girth, 14).build());

    Frame shellFrame{"Shell", {}, {}, {}};
    shellFrame.meshes.push_back(shell(kShellCentre));

    const Vec3 headCentre{0.0f, 8.0f, 5.0f}, headRadii{22.0f, 21.0f, 23.0f};
    Frame head{"Head", {}, {}, {}};
    head.meshes.push_back(MeshBuilder("HeadMesh", Material::textured(kFace))
                              .ellipsoid(Matrix4::translation(headCentre), headRadii, 18, 10, kPi,
                                  MeshBuilder::Mapping::Spherical)
                              .build());
    head.children.push_back(stalk("StalkLeft", -1.0f));
    head.children.push_back(stalk("StalkRight", 1.0f));

    Model model{{"Snail", {}, {}, {}}, "Walk", {}};
    model.root.children = {std::move(body), std::move(shellFrame), std::move(head)};

    const WalkCycle cycle(kSteps);
    // 0 when drawn together, 1 when stretched out; the body is 12 % longer then, and lower.
    auto stretch = [](float phase) { return 0.5f - 0.5f * std::cos(2.0f * kPi * phase); };
    auto length = [&](float phase) { return 1.0f + 0.12f * stretch(phase); };
    auto height = [&](float phase) { return 1.0f - 0.06f * stretch(phase); };

    model.tracks.push_back(cycle.track(model.root.children[0], [&](float p) {
        return Matrix4::scaling({1.0f, height(p), length(p)}) * Matrix4::translation(kPivot);
    }));
    model.tracks.push_back(cycle.track(model.root.children[1], [&](float p) {
        // The shell rides on the body's back, rocking a little about its middle as it creeps.
        return Matrix4::translation(kShellCentre * -1.0f)
            * Matrix4::rotationX(radians(3.0f) * std::sin(2.0f * kPi * p))
            * Matrix4::translation(kShellCentre + Vec3{0.0f, kBack * (height(p) - 1.0f), 0.0f});
    }));
    Frame& headFrame = model.root.children[2];
    model.tracks.push_back(cycle.track(headFrame, [&](float p) {
        const Vec3 neck = kNeck - kPivot;
        return Matrix4::rotationX(radians(-6.0f) * stretch(p))
            * Matrix4::translation(kPivot + Vec3{neck.x, neck.y * height(p), neck.z * length(p)});
    }));
    for (size_t i = 0; i < 2; ++i) {
        const Matrix4 base = headFrame.children[i].transform;
        const float side = i == 0 ? -1.0f : 1.0f;
        model.tracks.push_back(cycle.track(headFrame.children[i], [&, base, side](float p) {
            return Matrix4::rotationZ(radians(10.0f) * side * std::sin(2.0f * kPi * p))
                * Matrix4::rotationX(radians(8.0f) * std::cos(2.0f * kPi * p + side)) * base;
        }));
    }
    model.root.children.push_back(Shadow::frame(-5.0f, 45.0f, 112.0f));
    return model;
}

std::vector<Texture> SnailMaker::textures()
{
    FaceTexture::Style face;
    face.skin = kSkinColor;
    face.freckles = kSkinSpots;
    face.freckleCells = 6;
    face.mouth = Color::bytes(90, 45, 40);
    face.cheeks = Color::bytes(250, 150, 140);
    face.mouthPolar = 0.7f;
    face.mouthSpan = 0.7f;
    return {{kShell, ProceduralTexture::render(shellColor)}, {kSkin, ProceduralTexture::render(skinColor)},
        FaceTexture::make(kFace, face)};
}

}  // namespace datafiles
