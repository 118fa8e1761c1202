/*
 * Checks the table that ties drive letters to host directories, in both directions. The tests
 * build a map from defaults, from a settings file or by hand, then ask for a letter's directory,
 * for the drive of a host path, or for the real file behind a Windows path. Files are made in
 * temporary directories, so the lookups that ignore case run against a real file system.
 */
#include "platform/win/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using win::DriveMap;

// Makes an empty file. Opening creates the file but not its directories, so the missing parents
// are made first.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

TEST(DriveMapTest, MapsZToTheRootUnlessTheSettingsSayOtherwise)
{
    DriveMap drives;
    EXPECT_EQ(drives.directoryOf('Z'), "/");
    EXPECT_EQ(drives.directoryOf('z'), "/");
    EXPECT_EQ(drives.directoryOf('D'), std::nullopt);
    EXPECT_EQ(drives.driveOf("/home/ala"), 'Z');

    QTemporaryDir dir;
    const QString settings = dir.filePath("clipshow.ini");
    QFile file(settings);
    file.open(QIODevice::WriteOnly);
    // A lower-case letter and a trailing colon are both accepted as drive names, and an empty
    // value takes the default Z away.
    file.write("[Drives]\nd=/media/cdrom\nE:=/srv/e\nZ=\nDD=/x\n1=/y\n");
    file.close();
    const DriveMap configured = DriveMap::fromSettings(settings);
    EXPECT_EQ(configured.directoryOf('D'), "/media/cdrom");
    EXPECT_EQ(configured.directoryOf('E'), "/srv/e");
    EXPECT_EQ(configured.directoryOf('Z'), std::nullopt);
    EXPECT_EQ(configured.driveOf("/home/ala"), std::nullopt);
    EXPECT_EQ(configured.driveOf("/media/cdrom/Varimo"), 'D');
    EXPECT_EQ(DriveMap::fromSettings(dir.filePath("none.ini")).directoryOf('Z'), "/");
}

TEST(DriveMapTest, TheDeepestDirectoryNamesTheDriveOfAPath)
{
    QTemporaryDir dir;
    DriveMap drives;
    drives.map('E', dir.path().toStdString());
    drives.map('C', (dir.path() + "/inner").toStdString());
    // The same directory as C with a slash at the end: the slash must not count as a deeper path,
    // so C still answers. "/innerx" only shares its first letters with "/inner" and belongs to E.
    drives.map('F', (dir.path() + "/inner/").toStdString());
    EXPECT_EQ(drives.driveOf((dir.path() + "/inner/x").toStdString()), 'C');
    EXPECT_EQ(drives.driveOf((dir.path() + "/innerx").toStdString()), 'E');
    EXPECT_EQ(drives.driveOf(dir.path().toStdString()), 'E');
    EXPECT_EQ(drives.driveOf("/elsewhere"), 'Z');
}

TEST(DriveMapTest, ResolvesWindowsPathsIgnoringCaseAndNeverClimbsOut)
{
    QTemporaryDir dir;
    touch(dir.filePath("Varimo/DATA/Intro.Avi"));
    touch(dir.filePath("Varimo/DATA/a.avi"));
    touch(dir.filePath("Varimo/DATA/A.AVI"));
    // This file exists at the root of the drive, so the path with ".." is refused for its dots and
    // not because the target is missing.
    touch(dir.filePath("secret.avi"));
    DriveMap drives;
    drives.map('d', dir.path().toStdString());
    const std::string root = dir.path().toStdString();

    struct Case {
        const char* windowsPath;
        std::optional<std::string> found;
    };
    // Where two names differ only in case, the exact spelling wins: A.AVI and a.avi each find
    // their own file.
    const Case cases[] = {
        {"D:\\Varimo\\Data\\intro.avi", root + "/Varimo/DATA/Intro.Avi"},
        {"d:\\VARIMO\\data\\INTRO.AVI", root + "/Varimo/DATA/Intro.Avi"},
        {"D:/Varimo//Data/./intro.avi", root + "/Varimo/DATA/Intro.Avi"},
        {"D:\\Varimo\\Data\\A.AVI", root + "/Varimo/DATA/A.AVI"},
        {"D:\\Varimo\\Data\\a.avi", root + "/Varimo/DATA/a.avi"},
        {"D:\\Varimo\\Data", root + "/Varimo/DATA"},
        {"D:\\Varimo\\Data\\missing.avi", std::nullopt},
        {"D:\\Varimo\\Data\\..\\..\\secret.avi", std::nullopt},
        {"E:\\Varimo\\Data\\intro.avi", std::nullopt},
        {":\\Varimo\\Data\\intro.avi", std::nullopt},
        {"D\\Varimo", std::nullopt},
        {"1:\\Varimo", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drives.hostPath(c.windowsPath), c.found) << c.windowsPath;
}

}  // namespace
