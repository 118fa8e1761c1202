// The start-up's search for the film, from the registry or the current directory's drive, the
// command line or the file dialog, down to what the window then does.
#include "viewer/FilmStartup.h"

#include "platform/win/DriveMap.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using viewer::FilmStartup;
using viewer::StartupPlan;

class FilmStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"disc/VARIMO/Data/intro.avi", "disc/VARIMO/Data/clip.AVI",
                 "disc/VARIMO/Data/clip.a", "disc/VARIMO/Data/notes.txt", "disc/VARIMO/Data/films/sea.avi",
                 "disc/secret.avi", "other/Varimo/Data/intro.avi", "chosen/a.avi", "chosen/b.txt",
                 "chosen/intro.avi", "my films/lesson 1.avi", "v1.2/film"})
            touch(name);
        QDir().mkpath(root.filePath("disc/VARIMO/Data/dir.avi"));
        QDir().mkpath(root.filePath("other/work"));
    }

    void touch(const QString& name)
    {
        QDir().mkpath(QFileInfo(root.filePath(name)).path());
        QFile file(root.filePath(name));
        file.open(QIODevice::WriteOnly);
    }

    std::string at(const QString& name) const { return root.filePath(name).toStdString(); }

    StartupPlan plan(const std::string& registry, std::vector<std::string> arguments,
        const std::string& currentDirectory, std::optional<std::string> chosen = {})
    {
        // A new file each time: QSettings caches what it read of a file by its name.
        const QString settings = root.filePath(QStringLiteral("clipshow-%1.ini").arg(++made));
        QFile file(settings);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(
            QString::fromStdString("[Drives]\nD=" + at("disc") + "\nE=" + at("other") + "\n" + registry)
                .toUtf8());
        file.close();
        const win::Registry reg(settings);
        const win::DriveMap drives = win::DriveMap::fromSettings(settings);
        asked = 0;
        return FilmStartup(reg, drives).plan(arguments, currentDirectory, [&] {
            ++asked;
            return chosen;
        });
    }

    // A film named on the command line: what the start-up does with it, and which file; none
    // of these asks for a film.
    struct LookupCase {
        std::string registry;
        std::vector<std::string> arguments;
        std::string currentDirectory;
        StartupPlan::Action action;
        std::string path;
    };
    void expectPlans(const std::vector<LookupCase>& cases)
    {
        for (const LookupCase& c : cases) {
            SCOPED_TRACE(c.arguments[0] + " " + c.registry + " in " + c.currentDirectory);
            const StartupPlan found = plan(c.registry, c.arguments, c.currentDirectory);
            EXPECT_EQ(found.action, c.action);
            EXPECT_EQ(found.path, c.path);
            EXPECT_EQ(asked, 0);
        }
    }

    QTemporaryDir root;
    int asked = 0;
    int made = 0;
};

const std::string kDiskD = "[SOFTWARE/Tamdor/Varimo]\nDisk=68\n";

TEST_F(FilmStartupTest, FindsNamedFilmsInTheDataDirectoryOfTheDisc)
{
    const std::string elsewhere = "/";
    const std::vector<LookupCase> cases = {
        {kDiskD, {"intro.avi"}, elsewhere, StartupPlan::saPlay, at("disc/VARIMO/Data/intro.avi")},
        // Only the low byte is the drive letter.
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=324\n", {"intro.avi"}, elsewhere, StartupPlan::saPlay,
            at("disc/VARIMO/Data/intro.avi")},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=100\n", {"intro.avi"}, elsewhere, StartupPlan::saPlay,
            at("disc/VARIMO/Data/intro.avi")},
        // Without the registry the drive is that of the current directory.
        {"", {"intro.avi"}, at("other/work"), StartupPlan::saPlay, at("other/Varimo/Data/intro.avi")},
        {"", {"intro.avi"}, elsewhere, StartupPlan::saMissing, ""},
        // The registry wins over the current directory, even naming no drive at all.
        {kDiskD, {"intro.avi"}, at("other/work"), StartupPlan::saPlay, at("disc/VARIMO/Data/intro.avi")},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=256\n", {"intro.avi"}, at("other/work"), StartupPlan::saMissing, ""},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=70\n", {"intro.avi"}, elsewhere, StartupPlan::saMissing, ""},
        {kDiskD, {"films\\sea.avi"}, elsewhere, StartupPlan::saPlay, at("disc/VARIMO/Data/films/sea.avi")},
        {kDiskD, {"missing.avi"}, elsewhere, StartupPlan::saMissing, ""},
        {kDiskD, {"\"intro.avi\""}, elsewhere, StartupPlan::saMissing, ""},
        {kDiskD, {"..\\..\\secret.avi"}, elsewhere, StartupPlan::saMissing, ""},
        {kDiskD, {"dir.avi"}, elsewhere, StartupPlan::saMissing, ""},
        // Films are told by the first letter of their extension.
        {kDiskD, {"clip.AVI"}, elsewhere, StartupPlan::saPlay, at("disc/VARIMO/Data/clip.AVI")},
        {kDiskD, {"clip.a"}, elsewhere, StartupPlan::saPlay, at("disc/VARIMO/Data/clip.a")},
        {kDiskD, {"notes.txt"}, elsewhere, StartupPlan::saIdle, at("disc/VARIMO/Data/notes.txt")},
    };
    expectPlans(cases);
}

TEST_F(FilmStartupTest, AFilmGivenByItsPathOrFoundInTheCurrentDirectory)
{
    const std::string rootDirectory = root.path().toStdString();
    const std::vector<LookupCase> cases = {
        // A path, as a file manager's "open with" passes it, is opened as it is.
        {kDiskD, {at("chosen/a.avi")}, "/", StartupPlan::saPlay, at("chosen/a.avi")},
        {kDiskD, {at("my films/lesson 1.avi")}, "/", StartupPlan::saPlay, at("my films/lesson 1.avi")},
        {kDiskD, {"chosen/a.avi"}, rootDirectory, StartupPlan::saPlay, at("chosen/a.avi")},
        {kDiskD, {at("chosen/b.txt")}, "/", StartupPlan::saIdle, at("chosen/b.txt")},
        {kDiskD, {at("v1.2/film")}, "/", StartupPlan::saIdle, at("v1.2/film")},
        {kDiskD, {at("chosen/gone.avi")}, "/", StartupPlan::saMissing, ""},
        {kDiskD, {at("chosen")}, "/", StartupPlan::saMissing, ""},
        // A bare name not on the disc is looked for in the current directory...
        {kDiskD, {"a.avi"}, at("chosen"), StartupPlan::saPlay, at("chosen/a.avi")},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=256\n", {"a.avi"}, at("chosen"), StartupPlan::saPlay,
            at("chosen/a.avi")},
        {"", {"b.txt"}, at("chosen"), StartupPlan::saIdle, at("chosen/b.txt")},
        // ...but the disc's film comes first.
        {kDiskD, {"intro.avi"}, at("chosen"), StartupPlan::saPlay, at("disc/VARIMO/Data/intro.avi")},
        {kDiskD, {"gone.avi"}, at("chosen"), StartupPlan::saMissing, ""},
    };
    expectPlans(cases);
}

TEST_F(FilmStartupTest, AsksForAFilmWhenNoneIsNamed)
{
    struct Case {
        std::optional<std::string> chosen;
        StartupPlan::Action action;
        std::string path;
    };
    const Case cases[] = {
        {at("chosen/a.avi"), StartupPlan::saPlay, at("chosen/a.avi")},
        {at("chosen/b.txt"), StartupPlan::saIdle, at("chosen/b.txt")},
        {at("chosen/gone.avi"), StartupPlan::saMissing, ""},
        {std::nullopt, StartupPlan::saEnd, ""},
    };
    for (const Case& c : cases) {
        const StartupPlan found = plan(kDiskD, {}, "/", c.chosen);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(found.action, c.action) << c.chosen.value_or("cancelled");
        EXPECT_EQ(found.path, c.path);
    }
}

TEST_F(FilmStartupTest, ADiskValueThatIsNoNumberStopsTheStartUp)
{
    EXPECT_THROW(plan("[SOFTWARE/Tamdor/Varimo]\nDisk=D\n", {}, "/", at("chosen/a.avi")), win::RegistryError);
    EXPECT_EQ(asked, 0) << "asked for a film after the registry failed";
}

}  // namespace
