// Where textures come from: the texture archive, or files by path and name.
#include "scene3d/TextureStore.h"

#include "archive/TextureArchiveFormat.h"
#include "platform/files/LittleEndianWriter.h"
#include "platform/rm/MeshBuilder.h"
#include "scene3d/DXCore.h"
#include "scene3d/DirectX3DRM.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
namespace format = archive::texture;

// A 256 x 256 BMP with 8-bit palette indices, every pixel `index`, palette entry `index` = rgb.
std::vector<uint8_t> bmpBlock(uint8_t index, QRgb rgb)
{
    // Writes small BMPs and texture archives to disk, loads them through LoadTextureCallback and
    // checks the colour and result code that come back. With an archive open, names are looked up
    // there alone; without one, the set path is tried and then the name as given. bmpBlock makes
    // the pictures, archive packs them behind a directory of names and offsets, and load asks for
    // one and releases it. One further test checks which texture is reported for a frame's meshes.
    QImage image(256, 256, QImage::Format_Indexed8);
    QVector<QRgb> palette(256, qRgb(0, 0, 0));
    palette[index] = rgb;
    image.setColorTable(palette);
    image.fill(index);
    // The process id keeps test programs running side by side off each other's file. Inside the
    // fixture's tests TMPDIR leads to the watched folder, so the file must be removed again or
    // temporaryFilesLeft would report it.
    const auto path = fs::temp_directory_path() / ("block-" + std::to_string(::getpid()) + ".bmp");
    image.save(QString::fromStdString(path.string()), "BMP");
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(path);
    // Archive blocks have one fixed size, so the file's bytes are filled up with zeroes or cut to
    // it.
    bytes.resize(format::BlockSize, 0);
    return bytes;
}

class TextureStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Temporary files land in a folder of our own, so we can see that none is left behind.
        dir = fs::temp_directory_path() / ("textures-" + std::to_string(::getpid()));
        fs::create_directories(dir / "tmp");
        // Set after dir is worked out, as temp_directory_path reads this variable too.
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        store.Holder = &holder;
    }
    void TearDown() override
    {
        // The folder is about to go, and temp_directory_path fails on a folder that does not
        // exist, so the next SetUp needs the variable gone.
        unsetenv("TMPDIR");
        fs::remove_all(dir);
    }

    // Writes an archive of the named blocks in the given order (the directory must be sorted).
    std::string archive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries)
    {
        // The layout is a 32-bit count, then a name field and a 32-bit offset for each entry, then
        // the blocks.
        std::vector<uint8_t> out;
        files::LittleEndianWriter write(out);
        write.u32(static_cast<uint32_t>(entries.size()));
        // Offsets count from the start of the file, so the first block lies just past the
        // directory. With two entries it starts at HeaderSize + 2 * EntrySize, and the second
        // starts one block size later.
        auto offset = static_cast<uint32_t>(format::HeaderSize + format::EntrySize * entries.size());
        for (const auto& [name, block] : entries) {
            write.nameField(name, format::NameSize);
            write.u32(offset);
            offset += static_cast<uint32_t>(block.size());
        }
        // The blocks must follow in the directory's order, or the offsets already written would
        // point at the wrong ones.
        for (const auto& entry : entries)
            out.insert(out.end(), entry.second.begin(), entry.second.end());
        // The name is fixed, so a second archive in the same test replaces the first.
        const auto path = dir / "bmp.mte";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return path.string();
    }

    // Loads a texture by name and returns the callback's code. On success it also checks the
    // transparency settings and, if asked, gives the colour of the first pixel; on failure colour
    // stays as it was.
    rm::ResultCode load(const char* name, QRgb* colour = nullptr)
    {
        rm::Texture* texture = nullptr;
        const rm::ResultCode r = LoadTextureCallback(name, &store, &texture);
        if (texture) {
            const rm::Image& image = texture->image();
            EXPECT_TRUE(image.paletted);
            if (colour) {
                const rm::PaletteEntry& e = image.palette[image.pixels[0]];
                *colour = qRgb(e.red, e.green, e.blue);
            }
            EXPECT_TRUE(texture->decalTransparency());
            EXPECT_EQ(texture->transparentColor(), 0x7F7F7Fu);
            // The callback hands over a reference that is the caller's to release, so the image
            // must not be read after this.
            texture->release();
        }
        return r;
    }

    bool temporaryFilesLeft() const { return !fs::is_empty(dir / "tmp"); }

    fs::path dir;
    TDirectX3DRM holder{nullptr, nullptr};
    TTextureStore store;
};

TEST_F(TextureStoreTest, ArchiveEntriesAreFoundByLowerCaseName)
{
    const std::string path = archive({{"a.bmp", bmpBlock(3, qRgb(255, 0, 0))},
        {"floor.bmp", bmpBlock(7, qRgb(0, 255, 0))}, {"turtle.bmp", bmpBlock(200, qRgb(0, 0, 255))}});
    // A loose file of the same name must not be taken while an archive is open.
    QImage(1, 1, QImage::Format_RGB32).save(QString::fromStdString((dir / "zebra.bmp").string()));
    store.LoadTextureHeader(path.c_str());
    ASSERT_TRUE(store.HasArchive());

    QRgb colour = 0;
    // The three loads take the middle, the last and the first entry, so a search that misses
    // either end of the directory shows up.
    EXPECT_EQ(load("FLOOR.BMP", &colour), rm::kOk);
    EXPECT_EQ(colour, qRgb(0, 255, 0));
    EXPECT_EQ(load("turtle.bmp", &colour), rm::kOk);
    EXPECT_EQ(colour, qRgb(0, 0, 255));
    EXPECT_EQ(load("a.bmp", &colour), rm::kOk);
    EXPECT_EQ(colour, qRgb(255, 0, 0));
    EXPECT_EQ(load((dir / "zebra.bmp").c_str()), rm::kErrBadFile);
    EXPECT_EQ(load("missing.bmp"), rm::kErrBadFile);
    // Covers the failed loads as well as the successful ones.
    EXPECT_FALSE(temporaryFilesLeft());

    store.LoadTextureHeader(nullptr);
    EXPECT_FALSE(store.HasArchive());
}

TEST_F(TextureStoreTest, EmptyOrBrokenArchivesLoadNothing)
{
    // An archive with no entries still counts as open, so lookups fail in it and do not go on to
    // loose files.
    store.LoadTextureHeader(archive({}).c_str());
    EXPECT_TRUE(store.HasArchive());
    EXPECT_EQ(load("floor.bmp"), rm::kErrBadFile);

    // A malformed archive is none (the reader's tests go through the ways a file can be one).
    std::ofstream(dir / "absurd.mte", std::ios::binary).write("\xff\xff\xff\x7f", 4);
    // The four bytes are a little-endian count of 0x7FFFFFFF entries with no directory behind it.
    store.LoadTextureHeader((dir / "absurd.mte").c_str());
    EXPECT_FALSE(store.HasArchive());

    // A block cut short leaves no temporary file behind.
    std::string path = archive({{"floor.bmp", bmpBlock(7, qRgb(0, 255, 0))}});
    // The header and the single entry stay whole and 1000 bytes of the block remain, so the
    // archive opens and the failure comes at the load.
    fs::resize_file(path, format::HeaderSize + format::EntrySize + 1000);
    store.LoadTextureHeader(path.c_str());
    ASSERT_TRUE(store.HasArchive());
    EXPECT_EQ(load("floor.bmp"), rm::kErrBadFile);
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(TextureStoreTest, NothingLoadsWithoutAStoreOrADevice)
{
    const std::string plain = (dir / "plain.bmp").string();
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30)});
    image.fill(0);
    image.save(QString::fromStdString(plain));
    // Proves that the file itself loads, so the failures below come from the missing store or
    // device.
    ASSERT_EQ(load(plain.c_str()), rm::kOk);

    rm::Texture* texture = nullptr;
    EXPECT_EQ(LoadTextureCallback(plain.c_str(), nullptr, &texture), rm::kErrBadFile);
    EXPECT_EQ(texture, nullptr);

    store.Holder = nullptr;
    EXPECT_EQ(load(plain.c_str()), rm::kErrBadFile);
}

// The window finds the floor's picture this way: the texture the floor's load took last.
TEST(MeshTexture, IsThatOfTheFramesLastTexturedGroup)
{
    rm::System* system = nullptr;
    ASSERT_EQ(rm::System::create(&system), rm::kOk);
    const rm::Ref<rm::System> holder(system);
    rm::Frame* made = nullptr;
    ASSERT_EQ(system->createFrame(nullptr, &made), rm::kOk);
    const rm::Ref<rm::Frame> frame(made);
    // No frame and a frame without meshes both give null.
    EXPECT_EQ(TDXCore::MeshTexture(nullptr), nullptr);
    EXPECT_EQ(TDXCore::MeshTexture(frame.get()), nullptr);

    const auto texture = [] { return rm::Ref<rm::Texture>(new rm::Texture(rm::Image{})); };
    // Adds one mesh to the frame with a group for each entry; an empty reference makes a group
    // without a texture.
    const auto addMesh = [&](std::vector<rm::Ref<rm::Texture>> textures) {
        rm::MeshBuilder* builder = nullptr;
        ASSERT_EQ(system->createMeshBuilder(&builder), rm::kOk);
        const rm::Ref<rm::MeshBuilder> held(builder);
        std::vector<rm::MeshGroup> groups(textures.size());
        for (size_t i = 0; i < textures.size(); ++i)
            groups[i].texture = textures[i];
        builder->setGroups(std::move(groups));
        ASSERT_EQ(frame->addVisual(builder), rm::kOk);
    };
    const rm::Ref<rm::Texture> slab = texture(), sheet = texture();
    // The last group has no texture, so the answer must come from the one before it.
    addMesh({slab, {}});
    EXPECT_EQ(TDXCore::MeshTexture(frame.get()), slab.get());
    addMesh({{}, sheet, {}});
    // A mesh without groups comes last and must not hide the sheet of the mesh before it.
    addMesh({});
    EXPECT_EQ(TDXCore::MeshTexture(frame.get()), sheet.get());
}

TEST_F(TextureStoreTest, WithoutArchiveThePathIsTriedBeforeThePlainName)
{
    fs::create_directories(dir / "textures");
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30)});
    image.fill(0);
    image.save(QString::fromStdString((dir / "textures" / "wall.bmp").string()));
    const std::string plain = (dir / "plain.bmp").string();
    image.save(QString::fromStdString(plain));

    store.LoadTextureHeader(nullptr);
    // A missing loose file gives kErrFileNotFound, unlike a name missing from an archive, which
    // gives kErrBadFile.
    EXPECT_EQ(load("wall.bmp"), rm::kErrFileNotFound);
    EXPECT_EQ(load(plain.c_str()), rm::kOk);

    // The path is given with its closing slash.
    store.SetTexturePath(((dir / "textures").string() + "/").c_str());
    QRgb colour = 0;
    EXPECT_EQ(load("wall.bmp", &colour), rm::kOk);
    EXPECT_EQ(colour, qRgb(10, 20, 30));
    EXPECT_EQ(load(plain.c_str()), rm::kOk) << "the plain name after the path";
}

}  // namespace
