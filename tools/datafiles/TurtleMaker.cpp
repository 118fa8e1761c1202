/*
 * Builds the turtle from ellipsoids and tubes, hangs their frames in a tree and keys a trot on it.
 * The root holds the body, the four legs and the shadow; head and tail hang from the body and ride
 * along as it sinks and rocks, while the legs get the sinking through their own tracks. One phase
 * drives all the poses, which keeps the parts in step. The colour functions paint the pictures
 * that the meshes ask for by name.
 */
#include "TurtleMaker.h"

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

// The phases are 0, 0.25, 0.5 and 0.75, at which wave() gives 0, 1, 0 and -1: legs together,
// apart, together, apart the other way.
constexpr int kSteps = 4;
constexpr float kLegLength = 33.0f;  // hip to sole

// The materials and textures() share these names, so each part finds its picture.
// TextureArchiveWriter takes them only in lower case and up to 15 characters.
const char* const kShell = "turtshell.bmp";
const char* const kSkin = "turtskin.bmp";
const char* const kFace = "turtface.bmp";
const char* const kBelly = "turtbelly.bmp";

// Pivots, relative to the body.
const Vec3 kNeck{0.0f, 38.0f, 48.0f};
const Vec3 kTailBase{0.0f, 28.0f, -78.0f};

// Used for the skin picture and for the face, so that the head matches neck and legs.
const Color kSkinColor = Color::bytes(140, 205, 95);
const Color kSkinSpots = Color::bytes(100, 170, 70);

// Shell plates seen from above, front at the top: a middle plate, six around it and a ring of
// rim plates, each with a light centre and dark seams.
Color shellColor(float u, float v)
{
    // Moves the picture's centre to 0 and its edges to -1 and 1.
    const float px = 2.0f * u - 1.0f, py = 2.0f * v - 1.0f;
    const float r = std::sqrt(px * px + py * py);
    // The picture is projected straight down onto the dome, which squeezes its steep sides into
    // the picture's rim; placing plates by the angle over the dome spreads them evenly instead.
    const float bent = r > 0.0f ? std::asin(std::min(r, 1.0f)) / (kPi / 2.0f) / r : 0.0f;
    // The new radius is the angle over the dome as a fraction of a quarter turn: r = 0.5 is 30
    // degrees and moves to 1/3, while the rim at 1 stays at 1.
    const float qx = px * bent, qy = py * bent;

    struct Seed {
        float x, y;
        bool rim;
    };
    // Built on the first call and kept, as this function runs for one point of the picture at a
    // time. The vector never changes afterwards, so pointers into it stay good.
    static const std::vector<Seed> seeds = [] {
        std::vector<Seed> s{{0.0f, 0.0f, false}};
        for (int i = 0; i < 6; ++i)
            s.push_back({0.46f * std::sin(kPi / 3.0f * i), 0.46f * std::cos(kPi / 3.0f * i), false});
        for (int i = 0; i < 16; ++i)
            s.push_back(
                {0.9f * std::sin(kPi / 8.0f * (i + 0.5f)), 0.9f * std::cos(kPi / 8.0f * (i + 0.5f)), true});
        return s;
    }();

    // The two smallest distances to a seed. Both start above any real one: the bent point lies
    // within 1 of the centre and the seeds within about 0.9, so nearest is set by the first seed.
    float first = 10.0f, second = 10.0f;
    const Seed* nearest = nullptr;
    for (const Seed& s : seeds) {
        const float d = std::sqrt((qx - s.x) * (qx - s.x) + (qy - s.y) * (qy - s.y));
        if (d < first) {
            second = first;
            first = d;
            nearest = &s;
        } else if (d < second) {
            second = d;
        }
    }
    const Color plate = nearest->rim ? Color::bytes(205, 190, 80) : Color::bytes(70, 150, 60);
    const Color middle = nearest->rim ? Color::bytes(235, 220, 120) : Color::bytes(125, 195, 85);
    // Shades from the light middle at the seed to the plate's own colour at a distance of 0.28 and
    // beyond.
    Color c = mix(middle, plate, std::clamp(first / 0.28f, 0.0f, 1.0f));
    // Growth rings inside each plate.
    c = mix(c, plate * 0.85f,
        0.5f * Pattern::inside(std::abs(std::fmod(first, 0.09f) - 0.045f) - 0.006f, 0.01f)
            * std::clamp(first / 0.1f, 0.0f, 1.0f));
    // On the border between two plates both distances are equal. Half their difference is roughly
    // the distance from that border, so a seam reaches about 0.018 to either side.
    return mix(c, Color::bytes(45, 85, 35), Pattern::inside((second - first) * 0.5f - 0.018f, 0.012f));
}

Color skinColor(float u, float v)
{
    return mix(
        kSkinColor, kSkinSpots, Pattern::inside(Pattern::scatterDistance(u, v, 6, 3) - 0.035f, 0.015f));
}

Color bellyColor(float, float v)
{
    // Seams across the under-shell.
    const float seam = std::abs(std::fmod(v * 6.0f, 1.0f) - 0.5f);
    return mix(Color::bytes(240, 220, 150), Color::bytes(200, 175, 100),
        Pattern::inside(0.5f - seam - 0.47f, 0.03f));
}

// The frame's origin is the hip, so a rotation swings the leg from there. The ellipsoid's centre
// 16 below and its radius of 17 put the sole at 33, which has to stay equal to kLegLength.
Frame leg(const char* name, float side, float front)
{
    Frame frame{name, Matrix4::translation({44.0f * side, kLegLength, 36.0f * front}), {}, {}};
    frame.meshes.push_back(MeshBuilder(std::string(name) + "Mesh", Material::textured(kSkin))
                               .ellipsoid(Matrix4::translation({0.0f, -16.0f, 0.0f}), {15.0f, 17.0f, 16.0f},
                                   12, 7, kPi, MeshBuilder::Mapping::Spherical)
                               .build());
    return frame;
}

}  // namespace

Model TurtleMaker::model()
{
    Frame body{"Body", {}, {}, {}};
    // The dome's pole points up; its picture's top towards the head.
    body.meshes.push_back(
        MeshBuilder("Shell", Material::textured(kShell))
            .ellipsoid(Matrix4::rotationX(-kPi / 2.0f) * Matrix4::translation({0.0f, 30.0f, -10.0f}),
                {62.0f, 74.0f, 52.0f}, 24, 10, kPi / 2.0f, MeshBuilder::Mapping::PoleView)
            .build());
    body.meshes.push_back(MeshBuilder("Belly", Material::textured(kBelly))
                              .ellipsoid(Matrix4::translation({0.0f, 30.0f, -10.0f}), {60.0f, 13.0f, 72.0f},
                                  24, 8, kPi, MeshBuilder::Mapping::Spherical)
                              .build());

    // Relative to the neck pivot, not to the body. Mesh and eyes take the same values, so a change
    // here reaches both.
    const Vec3 headCentre{0.0f, 22.0f, 40.0f}, headRadii{26.0f, 24.0f, 27.0f};
    // Head and tail get no transform here: WalkCycle::track() sets it from their pose at phase 0,
    // which ends with the move to their pivot.
    Frame head{"Head", {}, {}, {}};
    head.meshes.push_back(
        MeshBuilder("Neck", Material::textured(kSkin))
            .tube(Matrix4(), {{0.0f, -4.0f, -12.0f}, {0.0f, 6.0f, 12.0f}, {0.0f, 16.0f, 30.0f}},
                {15.0f, 15.0f, 16.0f}, 12)
            .build());
    head.meshes.push_back(MeshBuilder("HeadMesh", Material::textured(kFace))
                              .ellipsoid(Matrix4::translation(headCentre), headRadii, 18, 10, kPi,
                                  MeshBuilder::Mapping::Spherical)
                              .build());
    head.meshes.push_back(Eyes::onHead(headCentre, headRadii, {0.42f, 0.6f, 0.68f}, 11.0f));

    Frame tail{"Tail", {}, {}, {}};
    tail.meshes.push_back(
        MeshBuilder("TailMesh", Material::textured(kSkin))
            .tube(Matrix4(), {{0.0f, 0.0f, 0.0f}, {0.0f, -4.0f, -12.0f}, {0.0f, -10.0f, -24.0f}},
                {9.0f, 6.0f, 0.0f}, 10)
            .build());

    // The tracks below find the head as child 0 and the tail as child 1, so this order matters.
    body.children.push_back(std::move(head));
    body.children.push_back(std::move(tail));
    Model model{{"Turtle", {}, {}, {}}, "Walk", {}};
    model.root.children.push_back(std::move(body));
    struct Place {
        const char* name;
        float side, front;
    };
    for (const Place& p : {Place{"LegFrontLeft", -1.0f, 1.0f}, Place{"LegFrontRight", 1.0f, 1.0f},
             Place{"LegBackLeft", -1.0f, -1.0f}, Place{"LegBackRight", 1.0f, -1.0f}})
        model.root.children.push_back(leg(p.name, p.side, p.front));

    // Taken only once the legs are in, because push_back may move the children and leave the
    // reference dangling. The shadow is added after the last use.
    Frame& bodyFrame = model.root.children[0];
    const WalkCycle cycle(kSteps);
    auto wave = [](float phase) { return std::sin(2.0f * kPi * phase); };
    // At the full 24 degrees the foot would rise 33 * (1 - cos 24), about 2.9 units. The cosine
    // ignores the sign, so both leg pairs need the same sinking.
    auto swing = [&](float phase) { return radians(24.0f) * wave(phase); };
    // The shell sinks as far as the swinging legs would lift their feet off the ground.
    auto sink = [&](float phase) { return WalkCycle::footRise(kLegLength, swing(phase)); };

    // Products apply from left to right: a part turns about its own origin first and is then moved
    // to its place.
    model.tracks.push_back(cycle.track(bodyFrame, [&](float p) {
        return Matrix4::rotationZ(radians(3.0f) * wave(p)) * Matrix4::translation({0.0f, -sink(p), 0.0f});
    }));
    // The nod runs at twice the pace of the legs: its cosine is 1, -1, 1, -1 at the four phases,
    // so the head dips once for each stride.
    model.tracks.push_back(cycle.track(bodyFrame.children[0], [&](float p) {
        return Matrix4::rotationX(radians(-8.0f) * std::cos(4.0f * kPi * p))
            * Matrix4::rotationY(radians(6.0f) * wave(p)) * Matrix4::translation(kNeck);
    }));
    model.tracks.push_back(cycle.track(bodyFrame.children[1], [&](float p) {
        return Matrix4::rotationY(radians(20.0f) * wave(p)) * Matrix4::translation(kTailBase);
    }));
    for (size_t i = 1; i < model.root.children.size(); ++i) {
        Frame& legFrame = model.root.children[i];
        // Diagonal pairs swing together: front-left with back-right.
        const float pair = (i == 1 || i == 4) ? 1.0f : -1.0f;
        // Copied before track() overwrites the frame's transform with the pose at phase 0, which
        // itself is built from the hip.
        const Matrix4 hip = legFrame.transform;
        model.tracks.push_back(cycle.track(legFrame, [&, pair, hip](float p) {
            return Matrix4::rotationX(pair * swing(p)) * hip * Matrix4::translation({0.0f, -sink(p), 0.0f});
        }));
    }
    // A child of the root without a track, so it stays still while the body rocks. Added after the
    // loop, which treats every child from 1 on as a leg.
    model.root.children.push_back(Shadow::frame(0.0f, 78.0f, 92.0f));
    return model;
}

std::vector<Texture> TurtleMaker::textures()
{
    FaceTexture::Style face;
    face.skin = kSkinColor;
    face.freckles = kSkinSpots;
    face.freckleCells = 6;
    face.mouth = Color::bytes(70, 40, 35);
    face.cheeks = Color::bytes(245, 140, 140);
    face.mouthPolar = 0.75f;
    face.mouthSpan = 0.75f;
    return {{kShell, ProceduralTexture::render(shellColor)}, {kSkin, ProceduralTexture::render(skinColor)},
        FaceTexture::make(kFace, face), {kBelly, ProceduralTexture::render(bellyColor)}};
}

}  // namespace datafiles
