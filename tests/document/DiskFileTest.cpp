#include "document/DiskFile.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char* const kSlotNames[]
    = {"AskSave", "AskReplace", "Exist", "OpenName", "SaveName", "New", "Load", "Save"};

// Installs slots that answer from a script and log the order in which they were asked.
class Script {
public:
    explicit Script(TDiskFile& file)
        : file_(file)
    {
    }

    Script& answer(TDiskFile::Slot slot, std::vector<int> answers)
    {
        answers_[slot] = {answers.begin(), answers.end()};
        file_.AssignFun(slot, [this, slot] {
            calls.push_back(kSlotNames[slot]);
            auto& queue = answers_[slot];
            if (queue.empty()) {
                ADD_FAILURE() << "slot " << kSlotNames[slot] << " asked more often than scripted";
                return 2;
            }
            const int a = queue.front();
            if (queue.size() > 1)
                queue.pop_front();
            return a;
        });
        return *this;
    }

    std::vector<std::string> calls;

private:
    TDiskFile& file_;
    std::map<int, std::deque<int>> answers_;
};

using Calls = std::vector<std::string>;

TEST(DiskFileTest, UnmodifiedDocumentClosesWithoutQuestions)
{
    TDiskFile file;
    Script script(file);
    script.answer(TDiskFile::slAskSave, {2});
    EXPECT_EQ(file.CheckAndSave(), 1);
    EXPECT_TRUE(file.CanClose());
    EXPECT_TRUE(script.calls.empty());
}

TEST(DiskFileTest, CloseDialogueFollowsTheAnswers)
{
    struct Case {
        const char* what;
        std::vector<int> askSave, saveName, exist, askReplace, save;
        bool closes;
        bool modifiedAfter;
        bool untitledAfter;
        Calls calls;
    };
    const Case cases[] = {
        {"No discards", {7}, {}, {}, {}, {}, true, false, true, {"AskSave"}},
        {"Cancel keeps the window", {2}, {}, {}, {}, {}, false, true, true, {"AskSave"}},
        {"an unexpected answer cancels", {1}, {}, {}, {}, {}, false, true, true, {"AskSave"}},
        {"Yes then Anuluj in the name dialog", {6}, {2}, {}, {}, {}, false, true, true,
            {"AskSave", "SaveName"}},
        {"Yes, a new name, saved", {6}, {1}, {0}, {6}, {1}, true, false, false,
            {"AskSave", "SaveName", "Exist", "Save"}},
        {"an existing name replaced", {6}, {1}, {1}, {6}, {1}, true, false, false,
            {"AskSave", "SaveName", "Exist", "AskReplace", "Save"}},
        {"No to replacing brings the name dialog back", {6}, {1, 1}, {1, 0}, {7}, {1}, true, false, false,
            {"AskSave", "SaveName", "Exist", "AskReplace", "SaveName", "Exist", "Save"}},
        {"a name chooser answering neither 1 nor 2 asks again", {6}, {5, 1}, {0}, {}, {1}, true, false, false,
            {"AskSave", "SaveName", "SaveName", "Exist", "Save"}},
    };
    for (const Case& c : cases) {
        TDiskFile file;
        Script script(file);
        script.answer(TDiskFile::slAskSave, c.askSave);
        if (!c.saveName.empty())
            script.answer(TDiskFile::slSaveName, c.saveName);
        script.answer(TDiskFile::slExist, c.exist.empty() ? std::vector<int>{0} : c.exist);
        script.answer(TDiskFile::slAskReplace, c.askReplace.empty() ? std::vector<int>{6} : c.askReplace);
        script.answer(TDiskFile::slSave, c.save.empty() ? std::vector<int>{1} : c.save);
        file.Modified = true;

        EXPECT_EQ(file.CanClose(), c.closes) << c.what;
        EXPECT_EQ(file.Modified, c.modifiedAfter) << c.what;
        EXPECT_EQ(file.Untitled(), c.untitledAfter) << c.what;
        EXPECT_EQ(script.calls, c.calls) << c.what;
    }
}

TEST(DiskFileTest, EmptySlotsTakeTheirDefaults)
{
    TDiskFile file;
    file.Modified = true;
    // No question installed counts as "discard".
    EXPECT_EQ(file.CheckAndSave(), 1);
    EXPECT_FALSE(file.Modified);
    // No chooser, no save function: saving succeeds and names the document.
    EXPECT_EQ(file.SaveAsFile(), 1);
    EXPECT_FALSE(file.Untitled());
    EXPECT_EQ(file.NewFile(), 1);
    EXPECT_TRUE(file.Untitled());
    // Indexes outside the slots are ignored.
    file.AssignFun(8, [] { return 2; });
    file.AssignFun(-1, [] { return 2; });
    EXPECT_EQ(file.LoadFile(), 1);
}

TEST(DiskFileTest, ReplaceRefusedWithoutNameChooserEndsTheSave)
{
    TDiskFile file;
    Script script(file);
    script.answer(TDiskFile::slExist, {1})
        .answer(TDiskFile::slAskReplace, {7})
        .answer(TDiskFile::slSave, {1});
    file.Modified = true;
    EXPECT_EQ(file.SaveAsFile(), 7);
    EXPECT_EQ(script.calls, (Calls{"Exist", "AskReplace"}));
    EXPECT_TRUE(file.Modified);
    EXPECT_TRUE(file.Untitled());
}

TEST(DiskFileTest, SavingANamedDocumentOverwritesAndKeepsModified)
{
    TDiskFile file;
    Script script(file);
    script.answer(TDiskFile::slSaveName, {1}).answer(TDiskFile::slExist, {1, 1});
    script.answer(TDiskFile::slAskReplace, {6}).answer(TDiskFile::slSave, {1, 1, 3});
    ASSERT_EQ(file.SaveAsFile(), 1);
    script.calls.clear();

    file.Modified = true;
    EXPECT_EQ(file.SaveFile(true), 1);
    EXPECT_EQ(script.calls, (Calls{"Save"}));
    EXPECT_TRUE(file.Modified);

    script.calls.clear();
    EXPECT_EQ(file.SaveFile(false), 3);  // the save function's failure is passed on
    EXPECT_EQ(script.calls, (Calls{"Exist", "AskReplace", "Save"}));
}

TEST(DiskFileTest, NewAndLoadRunOnlyAfterTheChangesAreSettled)
{
    struct Case {
        const char* what;
        bool load;
        int askSave;
        int openName;
        int result;
        bool untitled;
        Calls calls;
    };
    const Case cases[] = {
        {"new after discarding", false, 7, 0, 4, true, {"AskSave", "New"}},
        {"new cancelled", false, 2, 0, 2, false, {"AskSave"}},
        {"load after discarding", true, 7, 1, 1, false, {"AskSave", "OpenName", "Load"}},
        {"load with the chooser cancelled", true, 7, 2, 2, false, {"AskSave", "OpenName"}},
        {"load cancelled", true, 2, 1, 2, false, {"AskSave"}},
    };
    for (const Case& c : cases) {
        TDiskFile file;
        Script script(file);
        script.answer(TDiskFile::slSaveName, {1}).answer(TDiskFile::slSave, {1});
        ASSERT_EQ(file.SaveAsFile(), 1);  // give it a name first
        script.calls.clear();
        script.answer(TDiskFile::slAskSave, {c.askSave}).answer(TDiskFile::slNew, {4});
        script.answer(TDiskFile::slOpenName, {c.openName}).answer(TDiskFile::slLoad, {1});
        file.Modified = true;

        EXPECT_EQ(c.load ? file.LoadFile() : file.NewFile(), c.result) << c.what;
        EXPECT_EQ(file.Untitled(), c.untitled) << c.what;
        EXPECT_EQ(script.calls, c.calls) << c.what;
    }
}

TEST(DiskFileTest, CheckExistCountsOnlyReadableFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / ("diskfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto readable = dir / "zeszyt";
    const auto locked = dir / "locked";
    std::ofstream(readable) << "x";
    std::ofstream(locked) << "x";
    ::chmod(locked.c_str(), 0);

    EXPECT_TRUE(TDiskFile::CheckExist(readable.string()));
    EXPECT_FALSE(TDiskFile::CheckExist((dir / "missing").string()));
    EXPECT_FALSE(TDiskFile::CheckExist(dir.string()));
    EXPECT_FALSE(TDiskFile::CheckExist(""));
    if (::geteuid() != 0) {  // root reads anything
        EXPECT_FALSE(TDiskFile::CheckExist(locked.string()));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
