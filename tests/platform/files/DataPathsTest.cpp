/*
 * Builds a small installation in a temporary folder and checks where DataPaths looks for shipped
 * files, working files and helper programs, and what it answers when it finds none. Each test
 * first puts its files in place, then asks a DataPaths made for that one question. The fixture
 * changes the current directory of the whole process, because working files are searched from
 * there, and changes it back at the end.
 */
#include "platform/files/DataPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using files::DataPaths;

// An installation below a prefix, and an unrelated current directory:
//   prefix/bin/        the program
//   prefix/share/t3d/  its data
//   prefix/libexec/t3d its helper programs
//   work/              where it runs
class DataPathsTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("data-paths-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since a stray file
        // would change which place wins.
        fs::remove_all(root_);
        for (const char* dir : {"prefix/bin", "prefix/share/t3d", "prefix/libexec/t3d", "work"})
            fs::create_directories(root_ / dir);
        // Remembered before the change, so that TearDown can go back.
        previous_ = fs::current_path();
        fs::current_path(root_ / "work");
    }
    void TearDown() override
    {
        // Leaves the folder before deleting it, so that the process is not left in a directory
        // that is gone.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // The default permissions lack the execute bit, which makes a file no helper unless the test
    // passes others.
    void put(const std::string& path, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write)
    {
        std::ofstream(root_ / path) << "x";
        fs::permissions(root_ / path, perms);
    }
    fs::path at(const std::string& path) const { return root_ / path; }
    // The data and helper folders are given relative to the program's folder. Paths compare part
    // by part, so the expected values, which hold no "..", match only if DataPaths resolves it.
    DataPaths paths() const { return DataPaths(root_ / "prefix/bin", "../share/t3d", "../libexec/t3d"); }

    fs::path root_;
    fs::path previous_;
};

TEST_F(DataPathsTest, ShippedFilesBesideTheProgramFirstThenInTheDataFolder)
{
    put("prefix/bin/both");
    put("prefix/share/t3d/both");
    put("prefix/share/t3d/installed");
    // A folder counts as a shipped file as well.
    fs::create_directories(at("prefix/share/t3d/help/Oze"));
    put("work/only-here");

    struct Case {
        const char* name;
        fs::path expected;
    };
    const Case cases[] = {
        {"both", at("prefix/bin/both")},
        {"installed", at("prefix/share/t3d/installed")},
        {"help", at("prefix/share/t3d/help")},
        // Neither: the usual place, never the current directory.
        {"only-here", at("prefix/bin/only-here")},
        {"missing", at("prefix/bin/missing")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths().shipped(c.name), c.expected) << c.name;
}

TEST_F(DataPathsTest, WorkingFilesFromTheCurrentDirectoryFirstThenTheShippedOnes)
{
    put("work/own");
    put("prefix/share/t3d/own");
    put("prefix/share/t3d/installed");
    put("prefix/bin/beside");

    struct Case {
        const char* name;
        fs::path expected;
    };
    // A file in the current directory comes back as the bare relative name, and so does one found
    // nowhere, unlike shipped(), which falls back to the program's folder.
    const Case cases[] = {
        {"own", "own"},
        {"installed", at("prefix/share/t3d/installed")},
        {"beside", at("prefix/bin/beside")},
        {"missing", "missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths().working(c.name), c.expected) << c.name;
}

TEST_F(DataPathsTest, HelpersOnlyWhenTheyCanRun)
{
    const fs::perms runnable = fs::perms::owner_all;
    put("prefix/bin/beside", runnable);
    put("prefix/libexec/t3d/beside", runnable);
    // Beside the program but not executable, so the search has to go on to the runnable one in
    // libexec.
    put("prefix/bin/not-runnable");
    put("prefix/libexec/t3d/not-runnable", runnable);
    put("prefix/libexec/t3d/installed", runnable);
    put("prefix/libexec/t3d/plain");
    // Folders usually carry execute bits, so a check of the permissions alone would take this one
    // for a program.
    fs::create_directories(at("prefix/libexec/t3d/folder"));

    struct Case {
        const char* name;
        fs::path expected;
    };
    // With nothing to run the answer is an empty path, not a likely place as with shipped().
    const Case cases[] = {
        {"beside", at("prefix/bin/beside")},
        {"not-runnable", at("prefix/libexec/t3d/not-runnable")},
        {"installed", at("prefix/libexec/t3d/installed")},
        {"plain", fs::path()},
        {"folder", fs::path()},
        {"missing", fs::path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths().helper(c.name), c.expected) << c.name;
}

}  // namespace
