/*
 * Drives TDiskFile, which turns a New, Open, Save, Save As or Close request into questions and
 * actions on a DiskFileHost, and checks the order of those calls. Script is the host: answers are
 * set beforehand, questions and actions are logged as text, and the modified flag follows what
 * succeeds. The table test gives each request a fresh Script and TDiskFile and compares the log,
 * the result and whether the document ends up named. A second test keeps one pair through four
 * closes, so state carries over between them. CheckExist is tested apart, against real files.
 */
#include "document/DiskFile.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Names = std::vector<std::optional<QString>>;

// Answers the dialogue's questions from a script and logs them in the order they were asked.
// Like a real document, it is unmodified once saved, opened, made new or its changes forgotten.
class Script : public DiskFileHost {
public:
    // Read through Modified(), which leaves no trace in calls.
    bool modified = false;
    // Answers are taken from the front, one for each question; a question that finds its queue
    // empty fails the test.
    std::deque<TSaveChanges> saveChanges;
    std::deque<std::optional<QString>> saveNames;
    // Unlike the queues, this is one lasting answer that is not used up; nullopt means the chooser
    // was cancelled.
    std::optional<QString> openName;
    // Names for which Exists() says yes. SaveDocument adds none, so a saved name is found here
    // only if the test put it in.
    std::set<QString> existing;
    std::deque<bool> replace;
    TDiskResult actionResult = TDiskResult::Done;  // what New, Load and Save answer
    Calls calls;

    bool Modified() const override { return modified; }
    TSaveChanges AskSave() override { return next("AskSave", saveChanges, TSaveChanges::Cancel); }
    // Clears modified whatever actionResult says, so discarding works even in a test whose saves
    // fail.
    void ForgetChanges() override
    {
        calls.push_back("ForgetChanges");
        modified = false;
    }
    std::optional<QString> ChooseSaveName() override
    {
        // The fallback is written as a full optional because T is deduced from both arguments, and
        // a bare nullopt has a type of its own.
        return next("ChooseSaveName", saveNames, std::optional<QString>());
    }
    std::optional<QString> ChooseOpenName() override
    {
        calls.push_back("ChooseOpenName");
        return openName;
    }
    bool Exists(const QString& name) override
    {
        calls.push_back("Exists " + name.toStdString());
        return existing.contains(name);
    }
    bool AskReplace(const QString& name) override
    {
        // false leads back to the name chooser, whose own fallback is no name, so a dialogue that
        // outruns its script still comes to an end.
        return next("AskReplace " + name.toStdString(), replace, false);
    }
    TDiskResult NewDocument() override { return act("New"); }
    TDiskResult LoadDocument(const QString& name) override { return act("Load " + name.toStdString()); }
    TDiskResult SaveDocument(const std::optional<QString>& name) override
    {
        // No name means the document's present file; the log keeps the two apart as "Save" and
        // "Save ala".
        return act(name ? "Save " + name->toStdString() : "Save");
    }

private:
    // Logs the question before looking for its answer, so that an unscripted question shows up in
    // calls as well.
    template <typename T>
    T next(const std::string& call, std::deque<T>& answers, T whenRunOut)
    {
        calls.push_back(call);
        if (answers.empty()) {
            // ADD_FAILURE records the failure but lets the test go on, so a value must still be
            // returned, and front() on an empty deque would be undefined.
            ADD_FAILURE() << call << " asked more often than scripted";
            return whenRunOut;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
    TDiskResult act(const std::string& call)
    {
        calls.push_back(call);
        // A failed or cancelled action leaves the changes pending, so a later request has to ask
        // about them again.
        if (actionResult == TDiskResult::Done)
            modified = false;
        return actionResult;
    }
};

// Every request's dialogue: the document's state and the answers in, the questions asked in
// their order and the outcome out.
TEST(DiskFileTest, EachRequestAsksInOrderAndEndsAsAnswered)
{
    constexpr TDiskResult done = TDiskResult::Done, cancelled = TDiskResult::Cancelled,
                          failed = TDiskResult::Failed;
    constexpr TSaveChanges save = TSaveChanges::Save, discard = TSaveChanges::Discard,
                           cancel = TSaveChanges::Cancel;
    // One row of the table: the request and starting state, then the scripted answers, then the
    // expected calls and outcome. The rows fill it by position, so the order of the fields
    // matters.
    struct Case {
        const char* what;
        TDiskRequest request;
        // named says whether the document has a file before the request, namedAfter whether it has
        // one afterwards; a failed New turns the one from true to false.
        bool named, modified;
        std::deque<TSaveChanges> saveChanges;
        Names saveNames;
        std::set<QString> existing;
        std::deque<bool> replace;
        std::optional<QString> openName;
        TDiskResult actionResult;
        Calls calls;
        TDiskResult result;
        bool namedAfter;
    };
    const TDiskRequest close = TDiskRequest::Close;
    // In the row that answers No to replacing, "ala" exists and is refused, the chooser comes back
    // with "ola", which does not exist, and the save goes there with no second replace question. A
    // row whose action fails still lists that action as its last call, because the host is asked
    // before it can refuse.
    const Case cases[] = {
        {"an unmodified document closes without questions", close, false, false, {}, {}, {}, {}, {}, done, {},
            done, false},
        {"No discards the changes", close, false, true, {discard}, {}, {}, {}, {}, done,
            {"AskSave", "ForgetChanges"}, done, false},
        {"Cancel keeps the document", close, false, true, {cancel}, {}, {}, {}, {}, done, {"AskSave"},
            cancelled, false},
        {"Yes, then Anuluj in the name chooser", close, false, true, {save}, {std::nullopt}, {}, {}, {}, done,
            {"AskSave", "ChooseSaveName"}, cancelled, false},
        {"Yes and a new name", close, false, true, {save}, {"ala"}, {}, {}, {}, done,
            {"AskSave", "ChooseSaveName", "Exists ala", "Save ala"}, done, true},
        {"Yes to replacing an existing name", close, false, true, {save}, {"ala"}, {"ala"}, {true}, {}, done,
            {"AskSave", "ChooseSaveName", "Exists ala", "AskReplace ala", "Save ala"}, done, true},
        {"No to replacing brings the name chooser back", close, false, true, {save}, {"ala", "ola"}, {"ala"},
            {false}, {}, done,
            {"AskSave", "ChooseSaveName", "Exists ala", "AskReplace ala", "ChooseSaveName", "Exists ola",
                "Save ola"},
            done, true},
        {"a refused save ends the close", close, false, true, {save}, {"ala"}, {}, {}, {}, failed,
            {"AskSave", "ChooseSaveName", "Exists ala", "Save ala"}, failed, false},
        {"a named document is saved under its own name", close, true, true, {save}, {}, {"dom"}, {}, {}, done,
            {"AskSave", "Save"}, done, true},
        {"saving asks for a name the first time", TDiskRequest::Save, false, true, {}, {"ala"}, {}, {}, {},
            done, {"ChooseSaveName", "Exists ala", "Save ala"}, done, true},
        {"then writes over its own file, modified or not", TDiskRequest::Save, true, false, {}, {}, {"dom"},
            {}, {}, done, {"Save"}, done, true},
        {"save as asks for a name again", TDiskRequest::SaveAs, true, false, {}, {"ola"}, {"dom"}, {}, {},
            done, {"ChooseSaveName", "Exists ola", "Save ola"}, done, true},
        {"save as, No to replacing, then Anuluj", TDiskRequest::SaveAs, false, true, {},
            {"ala", std::nullopt}, {"ala"}, {false}, {}, done,
            {"ChooseSaveName", "Exists ala", "AskReplace ala", "ChooseSaveName"}, cancelled, false},
        {"new after discarding", TDiskRequest::New, true, true, {discard}, {}, {}, {}, {}, done,
            {"AskSave", "ForgetChanges", "New"}, done, false},
        {"new cancelled", TDiskRequest::New, true, true, {cancel}, {}, {}, {}, {}, done, {"AskSave"},
            cancelled, true},
        {"a new document has no name even when making it failed", TDiskRequest::New, true, false, {}, {}, {},
            {}, {}, failed, {"New"}, failed, false},
        {"open after discarding", TDiskRequest::Open, false, true, {discard}, {}, {}, {}, "ala", done,
            {"AskSave", "ForgetChanges", "ChooseOpenName", "Load ala"}, done, true},
        {"open after saving", TDiskRequest::Open, true, true, {save}, {}, {}, {}, "ala", done,
            {"AskSave", "Save", "ChooseOpenName", "Load ala"}, done, true},
        {"open with the chooser cancelled", TDiskRequest::Open, true, false, {}, {}, {}, {}, std::nullopt,
            done, {"ChooseOpenName"}, cancelled, true},
        {"a refused open leaves the document untitled", TDiskRequest::Open, false, false, {}, {}, {}, {},
            "ala", failed, {"ChooseOpenName", "Load ala"}, failed, false},
        {"open cancelled", TDiskRequest::Open, false, true, {cancel}, {}, {}, {}, "ala", done, {"AskSave"},
            cancelled, false},
    };
    for (const Case& c : cases) {
        Script script;
        TDiskFile file(script);
        // A fresh TDiskFile is untitled, so a named case first saves as "dom". This has to come
        // while the script holds its defaults: existing is empty, so no replace question is asked,
        // and actionResult is Done, so the save succeeds.
        if (c.named) {
            script.saveNames = {"dom"};
            ASSERT_EQ(file.SaveAsFile(), done) << c.what;
            // Drops the calls of the preparation, so that only those of the request are compared.
            script.calls.clear();
        }
        // Set only now, because the successful save above would have cleared it.
        script.modified = c.modified;
        script.saveChanges = c.saveChanges;
        // The table holds a vector and the script a deque, so the names are copied over as a
        // range.
        script.saveNames = {c.saveNames.begin(), c.saveNames.end()};
        script.existing = c.existing;
        script.replace = c.replace;
        script.openName = c.openName;
        script.actionResult = c.actionResult;

        EXPECT_EQ(file.Run(c.request), c.result) << c.what;
        EXPECT_EQ(script.calls, c.calls) << c.what;
        EXPECT_EQ(!file.Untitled(), c.namedAfter) << c.what;
        EXPECT_TRUE(script.saveChanges.empty() && script.saveNames.empty() && script.replace.empty())
            << c.what << ": an answer was left unasked";
    }
}

// A refused save stops the close as a cancel does: the drawings must not be lost.
TEST(DiskFileTest, ACloseGoesOnOnlyWhenItsDialogueIsDone)
{
    Script script;
    TDiskFile file(script);
    script.modified = true;
    // One answer for each of the first three closes; the fourth finds the document unmodified and
    // asks nothing.
    script.saveChanges = {TSaveChanges::Cancel, TSaveChanges::Save, TSaveChanges::Discard};
    script.saveNames = {"ala"};
    // Only the second close gets as far as a save. Its failure leaves modified set, which is why
    // the third close asks again.
    script.actionResult = TDiskResult::Failed;
    EXPECT_FALSE(file.CanClose()) << "cancelled";
    EXPECT_FALSE(file.CanClose()) << "the save failed";
    EXPECT_TRUE(file.CanClose()) << "the changes forgotten";
    EXPECT_TRUE(file.CanClose()) << "nothing left to ask about";
    EXPECT_EQ(script.calls,
        (Calls{
            "AskSave", "AskSave", "ChooseSaveName", "Exists ala", "Save ala", "AskSave", "ForgetChanges"}));
}

TEST(DiskFileTest, CheckExistCountsOnlyReadableFiles)
{
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("diskfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto readable = dir / "zeszyt";
    const auto locked = dir / "locked";
    std::ofstream(readable) << "x";
    // This file loses all its permissions next, so it exists but an ordinary user cannot open it.
    std::ofstream(locked) << "x";
    ::chmod(locked.c_str(), 0);

    EXPECT_TRUE(TDiskFile::CheckExist(readable.string()));
    EXPECT_FALSE(TDiskFile::CheckExist((dir / "missing").string()));
    // A folder exists too, but does not count as a file.
    EXPECT_FALSE(TDiskFile::CheckExist(dir.string()));
    EXPECT_FALSE(TDiskFile::CheckExist(""));
    if (::geteuid() != 0) {  // root reads anything
        EXPECT_FALSE(TDiskFile::CheckExist(locked.string()));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
