/*
 * Builds a lizard from ellipsoids, tubes and cones, gives it a looping walk and paints its
 * textures. Body and legs hang from the root; head, arms and tail hang from the body and so
 * inherit its roll and sinking. The frames are assembled first, and the tracks then find them by
 * their index among their parent's children, so the order of adding children matters. The motions
 * run through whole cycles as the phase goes from 0 to 1, so the walk repeats without a jump.
 */
#include "LizardMaker.h"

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

constexpr int kSteps = 4;
// Ankle and sole add up to the hip height, 49 + 6 = 55, which puts the sole on y = 0 when the leg
// hangs straight.
constexpr float kAnkle = 49.0f;  // below the hip
constexpr float kSole = 6.0f;  // below the ankle

// Shared by the materials in model() and the images in textures(), which have to agree on these
// names.
const char* const kSkin = "lizskin.bmp";
const char* const kFace = "lizface.bmp";
const char* const kBelly = "lizbelly.bmp";
const char* const kSpike = "lizspike.bmp";

const Color kSkinColor = Color::bytes(70, 185, 135);
const Color kScaleRim = Color::bytes(45, 140, 100);

// Pivots, relative to the parent frame.
const Vec3 kHips{0.0f, kAnkle + kSole, -4.0f};
const Vec3 kNeck{0.0f, 70.0f, 6.0f};
const Vec3 kTailBase{0.0f, 7.0f, -18.0f};

// Round scales in staggered rows, each a slightly different shade with a darker rim.
Color skinColor(float u, float v)
{
    constexpr int rows = 10;
    const float row = v * rows;
    const int r = static_cast<int>(row);
    const float shift = (r % 2) * 0.5f;
    const float column = u * rows + shift;
    const int c = static_cast<int>(column);
    const float dx = column - static_cast<float>(c) - 0.5f, dy = row - static_cast<float>(r) - 0.5f;
    // In an odd row, u near 1 gives a column near 10.5, so c is 10 and wraps to 0: the scale cut
    // by the texture's seam gets the same shade on both sides.
    const Color own = mix(kSkinColor, Color::bytes(95, 200, 150), Pattern::random(r * rows + c % rows, 11));
    return mix(own, kScaleRim, 1.0f - Pattern::inside(std::sqrt(dx * dx + dy * dy) - 0.4f, 0.1f));
}

Color bellyColor(float, float v)
{
    // Distance from the middle of one of nine stripes: 0 at v = 0.5, where v * 9 is 4.5, and 0.5
    // at a stripe's edge.
    const float band = std::abs(std::fmod(v * 9.0f, 1.0f) - 0.5f);
    return mix(
        Color::bytes(252, 230, 140), Color::bytes(225, 190, 95), Pattern::inside(0.5f - band - 0.45f, 0.04f));
}

// Along a spike from its foot (v = 0) to its tip (v = 1): orange to yellow.
Color spikeColor(float, float v)
{
    return mix(Color::bytes(250, 120, 40), Color::bytes(255, 210, 80), v);
}

// Cones standing on `feet`, each twice as long as its foot is wide across, leaning along `lean`.
Mesh spikes(
    const std::string& name, const std::vector<Vec3>& feet, const std::vector<float>& sizes, Vec3 lean)
{
    // `sizes` needs a value for each foot, and `lean` must not be zero, as it is normalised. A
    // size of 8 gives a spike 16 long.
    MeshBuilder builder(name, Material::textured(kSpike));
    for (size_t i = 0; i < feet.size(); ++i)
        builder.tube(
            Matrix4(), {feet[i], feet[i] + normalized(lean) * (2.0f * sizes[i])}, {sizes[i], 0.0f}, 8);
    return builder.build();
}

// A leg hangs from the hip to the ankle straight below it; the foot turns back at the ankle
// as the leg swings, so it stays flat on the ground.
Frame leg(const char* name, const char* footName, float side)
{
    Frame frame{name, Matrix4::translation({18.0f * side, kHips.y, kHips.z}), {}, {}};
    frame.meshes.push_back(
        MeshBuilder(std::string(name) + "Mesh", Material::textured(kSkin))
            .ellipsoid(Matrix4::translation({0.0f, -12.0f, 0.0f}), {17.0f, 21.0f, 19.0f}, 14, 8, kPi,
                MeshBuilder::Mapping::Spherical)
            .tube(Matrix4(), {{0.0f, -20.0f, 0.0f}, {0.0f, -kAnkle, 0.0f}}, {13.0f, 10.0f}, 12)
            .build());
    Frame foot{footName, Matrix4::translation({0.0f, -kAnkle, 0.0f}), {}, {}};
    foot.meshes.push_back(MeshBuilder(std::string(footName) + "Mesh", Material::textured(kSkin))
                              .ellipsoid(Matrix4::translation({0.0f, 0.0f, 10.0f}), {12.0f, kSole, 19.0f}, 12,
                                  6, kPi, MeshBuilder::Mapping::Spherical)
                              .build());
    frame.children.push_back(std::move(foot));
    return frame;
}

Frame arm(const char* name, float side)
{
    Frame frame{name, Matrix4::translation({27.0f * side, 50.0f, 12.0f}), {}, {}};
    frame.meshes.push_back(
        MeshBuilder(std::string(name) + "Mesh", Material::textured(kSkin))
            .tube(Matrix4(), {{0.0f, 0.0f, 0.0f}, {5.0f * side, -22.0f, 14.0f}}, {8.0f, 6.5f}, 10)
            .ellipsoid(Matrix4::translation({6.0f * side, -25.0f, 17.0f}), {8.0f, 8.0f, 8.0f}, 10, 6, kPi,
                MeshBuilder::Mapping::Spherical)
            .build());
    return frame;
}

}  // namespace

Model LizardMaker::model()
{
    // Turns an ellipsoid's pole from +z to +y. The radii apply before the turn, so the third, 45
    // for the torso, becomes the height and the second the depth.
    const Matrix4 poleUp = Matrix4::rotationX(-kPi / 2.0f);
    Frame body{"Body", {}, {}, {}};
    body.meshes.push_back(MeshBuilder("Torso", Material::textured(kSkin))
                              .ellipsoid(poleUp * Matrix4::translation({0.0f, 30.0f, 4.0f}),
                                  {32.0f, 30.0f, 45.0f}, 20, 12, kPi, MeshBuilder::Mapping::Spherical)
                              .build());
    // Set forward so that it shows: its front reaches 17 + 22 = 39, the torso's 4 + 30 = 34.
    body.meshes.push_back(MeshBuilder("BellyMesh", Material::textured(kBelly))
                              .ellipsoid(poleUp * Matrix4::translation({0.0f, 32.0f, 17.0f}),
                                  {26.0f, 22.0f, 42.0f}, 16, 10, kPi, MeshBuilder::Mapping::Spherical)
                              .build());
    std::vector<Vec3> backFeet;
    for (float y : {62.0f, 47.0f, 31.0f, 15.0f}) {
        // Solves the torso's ellipse for the back at height y, with a depth of 28 instead of 30 so
        // the spikes are rooted inside the skin. At y = 62, h is 0.71 and z is -15.7. Heights
        // outside -15..75 would take the root of a negative number.
        const float h = (y - 30.0f) / 45.0f;
        backFeet.push_back({0.0f, y, 4.0f - 28.0f * std::sqrt(1.0f - h * h)});
    }
    body.meshes.push_back(spikes("BackSpikes", backFeet, {8.0f, 9.0f, 9.0f, 8.0f}, {0.0f, 0.5f, -1.0f}));

    // Long in front: a snout, with the eyes well back on top.
    const Vec3 headCentre{0.0f, 22.0f, 16.0f}, headRadii{30.0f, 27.0f, 44.0f};
    Frame head{"Head", {}, {}, {}};
    head.meshes.push_back(MeshBuilder("HeadMesh", Material::textured(kFace))
                              .ellipsoid(Matrix4::translation(headCentre), headRadii, 20, 12, kPi,
                                  MeshBuilder::Mapping::Spherical)
                              .build());
    head.meshes.push_back(Eyes::onHead(headCentre, headRadii, {0.5f, 0.72f, 0.48f}, 13.0f));

    const std::vector<Vec3> tailPath{{0.0f, 0.0f, 0.0f}, {0.0f, -12.0f, -20.0f}, {0.0f, -27.0f, -45.0f},
        {0.0f, -38.0f, -72.0f}, {0.0f, -44.0f, -100.0f}, {0.0f, -46.0f, -118.0f}};
    Frame tail{"Tail", {}, {}, {}};
    tail.meshes.push_back(MeshBuilder("TailMesh", Material::textured(kSkin))
                              .tube(Matrix4(), tailPath, {20.0f, 17.0f, 13.0f, 9.0f, 5.0f, 0.0f}, 12)
                              .build());
    tail.meshes.push_back(
        spikes("TailSpikes", {{0.0f, 4.0f, -22.0f}, {0.0f, -12.0f, -46.0f}, {0.0f, -26.0f, -73.0f}},
            {8.0f, 7.0f, 5.0f}, {0.0f, 1.0f, -0.6f}));

    // The tracks count on this order: head 0, arms 1 and 2, tail 3, and under the root body 0,
    // legs 1 and 2.
    body.children.push_back(std::move(head));
    body.children.push_back(arm("ArmLeft", -1.0f));
    body.children.push_back(arm("ArmRight", 1.0f));
    body.children.push_back(std::move(tail));
    Model model{{"Lizard", {}, {}, {}}, "Walk", {}};
    model.root.children.push_back(std::move(body));
    model.root.children.push_back(leg("LegLeft", "FootLeft", -1.0f));
    model.root.children.push_back(leg("LegRight", "FootRight", 1.0f));

    const WalkCycle cycle(kSteps);
    auto wave = [](float phase) { return std::sin(2.0f * kPi * phase); };
    // At the full 22 degrees, either way, an ankle 49 below the hip rises by 49 * (1 - cos 22°),
    // about 3.6, so the hips dip twice a cycle.
    auto swing = [&](float phase) { return radians(22.0f) * wave(phase); };
    // The hips sink as far as the swinging legs would lift their feet off the ground.
    auto sink = [&](float phase) { return Vec3{0.0f, -WalkCycle::footRise(kAnkle, swing(phase)), 0.0f}; };

    // Adding to root.children can invalidate this reference, so the shadow has to wait until after
    // its last use.
    Frame& bodyFrame = model.root.children[0];
    // The left factor applies first: the frame turns about its own origin and then moves to its
    // pivot. Each pose is a whole placement, so it must include the pivot.
    model.tracks.push_back(cycle.track(bodyFrame, [&](float p) {
        return Matrix4::rotationZ(radians(4.0f) * wave(p)) * Matrix4::translation(kHips + sink(p));
    }));
    // Rolls 5 degrees against the body's 4, which keeps the head nearly level, and nods twice a
    // cycle.
    model.tracks.push_back(cycle.track(bodyFrame.children[0], [&](float p) {
        return Matrix4::rotationZ(radians(-5.0f) * wave(p))
            * Matrix4::rotationX(radians(-5.0f) * std::cos(4.0f * kPi * p)) * Matrix4::translation(kNeck);
    }));
    for (size_t i = 1; i <= 2; ++i) {
        const Matrix4 shoulder = bodyFrame.children[i].transform;
        const float side = i == 1 ? -1.0f : 1.0f;
        // Each arm swings against the leg of its side.
        model.tracks.push_back(cycle.track(bodyFrame.children[i], [&, shoulder, side](float p) {
            return Matrix4::rotationX(radians(30.0f) * side * wave(p)) * shoulder;
        }));
    }
    model.tracks.push_back(cycle.track(bodyFrame.children[3], [&](float p) {
        return Matrix4::rotationY(radians(-15.0f) * wave(p)) * Matrix4::translation(kTailBase);
    }));
    for (size_t i = 1; i <= 2; ++i) {
        const Matrix4 hip = model.root.children[i].transform;
        const float side = i == 1 ? -1.0f : 1.0f;
        Frame& legFrame = model.root.children[i];
        // The legs don't inherit the body's sinking, so it is added here, after the turn so that
        // it stays vertical. The sign of `side` makes them swing in opposition.
        model.tracks.push_back(cycle.track(legFrame, [&, hip, side](float p) {
            return Matrix4::rotationX(-side * swing(p)) * hip * Matrix4::translation(sink(p));
        }));
        const Matrix4 ankle = legFrame.children[0].transform;
        // Cancels the leg's turn, which has the same angle with the opposite sign.
        model.tracks.push_back(cycle.track(legFrame.children[0],
            [&, ankle, side](float p) { return Matrix4::rotationX(side * swing(p)) * ankle; }));
    }
    // Hangs from the root and gets no track here, so it doesn't follow the body's sway.
    model.root.children.push_back(Shadow::frame(-10.0f, 55.0f, 110.0f));
    return model;
}

std::vector<Texture> LizardMaker::textures()
{
    FaceTexture::Style face;
    // Skin and freckles repeat the two shades of the scales, so the head matches the body.
    face.skin = kSkinColor;
    face.freckles = Color::bytes(95, 200, 150);
    face.freckleCells = 5;
    face.mouth = Color::bytes(60, 35, 40);
    face.cheeks = Color::bytes(250, 140, 150);
    face.mouthPolar = 0.75f;
    face.mouthSpan = 0.9f;
    return {{kSkin, ProceduralTexture::render(skinColor)}, FaceTexture::make(kFace, face),
        {kBelly, ProceduralTexture::render(bellyColor)}, {kSpike, ProceduralTexture::render(spikeColor)}};
}

}  // namespace datafiles
