/*
 * Turns an XModel into a flat string of bytes and back. Mesh, node and track each have a write
 * function and a read function, and the two must name the same fields in the same order. Writing
 * appends to the one vector inside Writer. Reading goes through Cursor, which remembers that
 * something failed, so the read functions carry on with zeros and empty lists and make no checks
 * of their own; XReply::read settles the outcome at the end. A field added on one side needs the
 * other side changed too, along with the item sizes given to count.
 */
#include "XReply.h"

#include "platform/files/LittleEndianReader.h"
#include "platform/files/LittleEndianWriter.h"

#include <algorithm>

namespace xreader {
namespace {

// Four characters without a terminating zero; XReply::write and Cursor::magic each spell out the
// length 4, so a longer mark means changing both.
constexpr char kMagic[4] = {'X', 'R', 'M', '1'};

class Writer {
public:
    std::vector<uint8_t> bytes;

    void u32(uint32_t value) { out_.u32(value); }
    void f32(float value) { out_.f32(value); }
    void count(size_t n) { u32(static_cast<uint32_t>(n)); }
    void text(const std::string& s)
    {
        count(s.size());
        out_.bytes(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
    }
    void vector(const core::Vector& v)
    {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    void vectorKeys(const std::vector<Key<core::Vector>>& keys)
    {
        count(keys.size());
        for (const Key<core::Vector>& k : keys) {
            f32(k.time);
            vector(k.value);
        }
    }

private:
    // Writes into `bytes`, which stays declared above so that it is constructed first.
    files::LittleEndianWriter out_{bytes};
};

// Reads from the front of what is left; the first failure sticks and every later read yields 0.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes)
        : in_(bytes)
    {
    }

    bool good() const { return good_; }
    bool atEnd() const { return in_.remaining() == 0; }

    uint32_t u32() { return take(in_.u32()); }
    float f32() { return take(in_.f32()); }
    // A count of items of at least `itemSize` bytes each, refused when the rest cannot hold them,
    // so that no list is ever sized from a number the bytes do not back.
    uint32_t count(size_t itemSize)
    {
        const uint32_t n = u32();
        // Dividing the rest, instead of multiplying n, keeps a huge n from overflowing. With 30
        // bytes left and items of 12, 30 / 12 gives 2, so a count of 3 is refused. After a failure
        // n is 0, which passes and leaves the list empty.
        if (itemSize > 0 && n > in_.remaining() / itemSize)
            return fail<uint32_t>();
        return n;
    }
    std::string text()
    {
        const uint32_t n = count(1);
        // On failure take yields an empty span, so the text comes back empty.
        const auto bytes = take(in_.bytes(n));
        return std::string(bytes.begin(), bytes.end());
    }
    bool magic()
    {
        const auto bytes = take(in_.bytes(4));
        // good_ has to be tested first: a failed read gives an empty span, and std::equal calls an
        // empty range equal to anything.
        return (good_ && std::equal(bytes.begin(), bytes.end(), kMagic)) || fail<bool>();
    }
    core::Vector vector()
    {
        const float x = f32();
        const float y = f32();
        return {x, y, f32()};
    }
    std::vector<Key<core::Vector>> vectorKeys()
    {
        // A key takes at least 16 bytes: 4 for the time and 12 for the vector.
        std::vector<Key<core::Vector>> keys(count(16));
        for (Key<core::Vector>& k : keys) {
            k.time = f32();
            k.value = vector();
        }
        return keys;
    }

private:
    template <typename T>
    T take(std::optional<T> value)
    {
        // The argument was read before this call, so in_ may still move on after a failure;
        // testing good_ as well makes sure such a late value is dropped.
        return good_ && value ? *value : fail<T>();
    }
    template <typename T>
    T fail()
    {
        good_ = false;
        return T{};
    }

    files::LittleEndianReader in_;
    bool good_ = true;
};

void writeMesh(Writer& w, const XModel::Mesh& mesh)
{
    w.text(mesh.name);
    w.count(mesh.positions.size());
    for (const core::Vector& v : mesh.positions)
        w.vector(v);
    w.count(mesh.normals.size());
    for (const core::Vector& v : mesh.normals)
        w.vector(v);
    w.count(mesh.uvs.size());
    for (const auto& uv : mesh.uvs) {
        w.f32(uv[0]);
        w.f32(uv[1]);
    }
    w.count(mesh.triangles.size());
    for (const auto& triangle : mesh.triangles) {
        for (uint32_t index : triangle)
            w.u32(index);
    }
    w.f32(mesh.color.r);
    w.f32(mesh.color.g);
    w.f32(mesh.color.b);
    w.text(mesh.textureName);
}

XModel::Mesh readMesh(Cursor& c)
{
    XModel::Mesh mesh;
    mesh.name = c.text();
    // 12 bytes are three 32-bit numbers, as for the normals and triangles below; a uv pair takes
    // 8. These sizes must follow what writeMesh puts out per item.
    mesh.positions.resize(c.count(12));
    for (core::Vector& v : mesh.positions)
        v = c.vector();
    mesh.normals.resize(c.count(12));
    for (core::Vector& v : mesh.normals)
        v = c.vector();
    mesh.uvs.resize(c.count(8));
    for (auto& uv : mesh.uvs) {
        uv[0] = c.f32();
        uv[1] = c.f32();
    }
    mesh.triangles.resize(c.count(12));
    for (auto& triangle : mesh.triangles) {
        for (uint32_t& index : triangle)
            index = c.u32();
    }
    mesh.color.r = c.f32();
    mesh.color.g = c.f32();
    mesh.color.b = c.f32();
    mesh.textureName = c.text();
    return mesh;
}

void writeNode(Writer& w, const XModel::Node& node)
{
    w.text(node.name);
    // The sign survives the trip: a parent of -1 goes out as 0xFFFFFFFF, and the cast in readNode
    // makes it -1 again.
    w.u32(static_cast<uint32_t>(node.parent));
    for (float f : node.transform.m)
        w.f32(f);
    w.count(node.meshes.size());
    for (uint32_t index : node.meshes)
        w.u32(index);
}

XModel::Node readNode(Cursor& c)
{
    XModel::Node node;
    node.name = c.text();
    node.parent = static_cast<int32_t>(c.u32());
    for (float& f : node.transform.m)
        f = c.f32();
    node.meshes.resize(c.count(4));
    for (uint32_t& index : node.meshes)
        index = c.u32();
    return node;
}

void writeTrack(Writer& w, const Track& track)
{
    w.text(track.frameName);
    w.vectorKeys(track.positions);
    w.count(track.rotations.size());
    for (const Key<core::Quaternion>& k : track.rotations) {
        w.f32(k.time);
        w.f32(k.value.w);
        w.f32(k.value.x);
        w.f32(k.value.y);
        w.f32(k.value.z);
    }
    w.vectorKeys(track.scales);
}

Track readTrack(Cursor& c)
{
    Track track;
    track.frameName = c.text();
    track.positions = c.vectorKeys();
    // 20 bytes are the time and the four parts of the quaternion, w first, in the order writeTrack
    // uses.
    track.rotations.resize(c.count(20));
    for (Key<core::Quaternion>& k : track.rotations) {
        k.time = c.f32();
        k.value.w = c.f32();
        k.value.x = c.f32();
        k.value.y = c.f32();
        k.value.z = c.f32();
    }
    track.scales = c.vectorKeys();
    return track;
}

}  // namespace

std::vector<uint8_t> XReply::write(const XModel& model)
{
    Writer w;
    // Must come before the first write, since assign replaces whatever the vector holds.
    w.bytes.assign(kMagic, kMagic + 4);
    w.count(model.meshes.size());
    for (const XModel::Mesh& mesh : model.meshes)
        writeMesh(w, mesh);
    w.count(model.nodes.size());
    for (const XModel::Node& node : model.nodes)
        writeNode(w, node);
    w.u32(model.hasAnimation ? 1 : 0);
    w.count(model.animation.size());
    for (const Track& track : model.animation)
        writeTrack(w, track);
    // `bytes` is a member of a local, which a plain return would copy; the move hands over the
    // buffer.
    return std::move(w.bytes);
}

files::Result<XModel> XReply::read(std::span<const uint8_t> bytes)
{
    // The smallest possible mesh, node and track, for the counts of the lists.
    constexpr size_t minMesh = 4 + 4 * 4 + 3 * 4 + 4;
    // A node with no name and no meshes still takes 76 bytes: two counts, the parent and sixteen
    // matrix floats. With 100 bytes left, a count of 2 is therefore refused.
    constexpr size_t minNode = 4 + 4 + 16 * 4 + 4;
    // Four empty lists: the frame name, positions, rotations and scales, each only its count.
    constexpr size_t minTrack = 4 * 4;

    Cursor c(bytes);
    XModel model;
    if (!c.magic())
        return files::Refusal{{}, QStringLiteral("the answer does not start with its magic")};
    model.meshes.resize(c.count(minMesh));
    for (XModel::Mesh& mesh : model.meshes)
        mesh = readMesh(c);
    model.nodes.resize(c.count(minNode));
    for (XModel::Node& node : model.nodes)
        node = readNode(c);
    // Kept as a number until the end, so that a value other than 0 or 1 can fail the answer
    // instead of passing for false.
    const uint32_t animated = c.u32();
    model.hasAnimation = animated == 1;
    model.animation.resize(c.count(minTrack));
    for (Track& track : model.animation)
        track = readTrack(c);
    // The one check for all the reads above. After a failure the loops still finish the lists
    // already sized, filling them with zeros, and that partial model is dropped here.
    if (!c.good() || !c.atEnd() || animated > 1)
        return files::Refusal{{}, QStringLiteral("the answer is short, long or out of place")};
    return model;
}

}  // namespace xreader
