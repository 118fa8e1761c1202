/*
 * Exercises TNotebookStore on real files in a temporary folder, from the rule for names through
 * saving, loading and listing to the recovery copy. A typed name is turned into a key, the key
 * gives the file's path, and the file's bytes come back through Load as a result that holds either
 * a notebook or a refusal. A refusal carries two texts, a Polish message for the screen and an
 * English reason that also goes to the log, and the tests check them separately. The failure cases
 * put pipes, damaged bytes or small mounted disks in the file's way and then check that the last
 * good notebook is still there.
 */
#include "ChildProcess.h"
#include "CiRun.h"
#include "LogCapture.h"
#include "NotebookSamples.h"

#include "workspace/notebook/NotebookFormat.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/NotebookStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

class NotebookStoreTest : public ::testing::Test {
protected:
    // Must stay declared above the store: members are initialised in order of declaration, and the
    // store's folder is built from this path. The directory and all that a test left in it go when
    // the fixture is destroyed.
    QTemporaryDir temp;
    TNotebookStore store{temp.path() + "/data"};

    // A failed ASSERT here returns from this helper only, so the calling test carries on with the
    // file missing. The file is closed, and so flushed, when the function ends.
    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST(NotebookNameTest, OneToSevenLettersOrDigits)
{
    // An invalid name has the empty key. The lengths are tried on both sides of the limit, seven
    // digits passing and eight failing. The letter a with a separate ogonek is two code points as
    // typed but has the one-letter key "ą", so both ways of typing it reach the same file.
    struct Case {
        const char* typed;
        bool valid;
        const char* key;
    };
    const Case cases[] = {
        {"a", true, "a"}, {"Zeszyt1", true, "zeszyt1"}, {"ŻÓŁĆ", true, "żółć"}, {"źdźbło", true, "źdźbło"},
        {"1234567", true, "1234567"},
        {"a\xCC\xA8", true, "ą"},  // a + combining ogonek, as some keyboards send it
        {"", false, ""}, {"12345678", false, ""}, {"..", false, ""}, {"a/b", false, ""}, {"a\\b", false, ""},
        {"a b", false, ""}, {"a.zsz", false, ""}, {"ab\tc", false, ""}, {"x\x01", false, ""},
        {"-", false, ""}, {"ß", false, ""}, {"é", false, ""}, {"١٢", false, ""},  // digits of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(TNotebookName::Valid(typed), c.valid);
        EXPECT_EQ(TNotebookName::Key(typed), QString::fromUtf8(c.key));
    }
}

TEST_F(NotebookStoreTest, NotebooksLiveInKartkiAndNamesDifferingInCaseAreOne)
{
    EXPECT_EQ(store.Folder(), temp.path() + "/data/KARTKI");
    // Building a store touches no disk: the folder appears with the first save, and asking for a
    // notebook before that is simply answered with no.
    EXPECT_FALSE(QFileInfo::exists(store.Folder()));
    EXPECT_FALSE(store.Exists("Ala"));

    const TNotebookContent notebook = SampleNotebook(8, 7);
    const std::vector<TPageProgram> programs = SamplePrograms(notebook);
    ASSERT_TRUE(store.Save("Ala", notebook, programs));
    EXPECT_TRUE(QFileInfo(store.Folder() + "/ala.zsz").isFile());
    EXPECT_EQ(store.PathOf("ALA"), store.Folder() + "/ala.zsz");
    EXPECT_TRUE(store.Exists("aLA"));
    EXPECT_FALSE(store.Exists("ala2"));
    // Joined to the folder unchecked, this name would lead back to the ala.zsz just saved, so the
    // false answer shows that the name rule applies before the path is used.
    EXPECT_FALSE(store.Exists("../KARTKI/ala"));
    // Hidden files are listed too, so that a temporary file left by the save would show up here.
    EXPECT_EQ(QDir(store.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"ala.zsz"});

    const files::Result<TNotebookRead> read = store.Load("ALA");
    ASSERT_TRUE(read) << read.refusal().reason.toStdString();
    ExpectSameNotebook(read->Content, notebook);
    EXPECT_TRUE(read->Programs == programs);

    // Saving under the same name replaces the file whole.
    ASSERT_TRUE(store.Save("ala", SampleNotebook(1, 0), {}));
    EXPECT_EQ(store.Load("Ala")->Content.Pages.size(), 1u);
}

TEST_F(NotebookStoreTest, RefusedFilesGiveAPolishMessageNamingTheNotebookAndLogTheirReason)
{
    const LogCapture log;
    // The path comes from the lower-case name while Load below is given "Zosia": the message must
    // repeat the name as typed, and the log must give the path.
    const QString path = store.PathOf("zosia");
    const QByteArray good = TNotebookFormat::Encode(SampleNotebook(2, 0), {});
    QByteArray damaged = good;
    // Flipping all eight bits guarantees a changed byte whatever the sample holds there, while the
    // length stays right, so this case can't be mistaken for a file cut short.
    damaged[500] = static_cast<char>(damaged[500] ^ 0xFF);
    QByteArray newer = good;
    // Only this byte changes and nothing else in the file is adjusted to match, yet the refusal
    // has to speak of a newer version and not of damage.
    newer[8] = 9;
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
        const char* logs;  // the developer's log's reason
    };
    const Case cases[] = {
        {"missing", [] {}, "Nie ma zeszytu o nazwie „Zosia”.", "no such file"},
        {"a directory", [&] { QDir().mkpath(path); }, "w jego miejscu jest katalog", "a folder"},
        {"a named pipe",
            [&] {
                // Opening a pipe for reading normally waits for a writer, and none ever comes
                // here, so a Load that did that before looking at the file's type would hang the
                // test. The folder is made first because mkfifo creates no parents.
                QDir().mkpath(store.Folder());
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            },
            "to nie jest zwykły plik", "not a regular file"},
        {"empty", [&] { WriteFile(path, {}); }, "Zeszyt „Zosia” jest pusty", "no bytes"},
        {"another format", [&] { WriteFile(path, "GIF89a and more"); }, "nie jest zeszytem programu OZE 3D",
            "not a notebook"},
        {"cut short", [&] { WriteFile(path, good.left(good.size() - 100)); }, "Zeszyt „Zosia” jest niepełny",
            "cut short"},
        {"damaged", [&] { WriteFile(path, damaged); }, "Zeszyt „Zosia” jest uszkodzony",
            "checksum or layout"},
        {"newer", [&] { WriteFile(path, newer); },
            "Zeszyt „Zosia” został zapisany przez nowszą wersję programu", "written by a newer version"},
        {"longer than any notebook",
            [&] { WriteFile(path, good + QByteArray(TNotebookFormat::kMaxFileSize, 'x')); },
            "Zeszyt „Zosia” jest uszkodzony", "checksum or layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the folder, so what the previous one made, be it a directory, a
        // pipe or a file, can't stand in its way. This also gives the "missing" case nothing to
        // find.
        QDir(store.Folder()).removeRecursively();
        c.make();
        const files::Result<TNotebookRead> read = store.Load("Zosia");
        ASSERT_FALSE(read);
        const QString& message = read.refusal().message;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8("Zeszyt na ekranie pozostaje bez zmian.")));
        EXPECT_TRUE(read.refusal().reason.startsWith(c.logs)) << read.refusal().reason.toStdString();
        // value(0) yields an empty string when nothing was logged, so a missing log line fails
        // this check instead of reading past the list's end.
        EXPECT_TRUE(log.taken().value(0).startsWith(
            "oze.workspace.notebook: notebook " + path + " refused: " + c.logs))
            << log.text().toStdString();
        log.clear();
    }
    // A name that breaks the rule is answered with the rule's text alone, without the sentence
    // about the notebook on the screen that ends the refusals above.
    EXPECT_EQ(store.Load("a/b").refusal().message, QString::fromUtf8(TNotebookName::kRuleText));
    EXPECT_EQ(store.Save("..", SampleNotebook(1, 0), {}).refusal().message,
        QString::fromUtf8(TNotebookName::kRuleText));
}

TEST_F(NotebookStoreTest, AFolderThatCannotBeMadeIsReported)
{
    // A regular file where a parent folder is needed makes creating the folder fail for every
    // user, root included, which taking away permissions would not.
    WriteFile(temp.path() + "/file", "not a folder");
    const TNotebookStore blocked(temp.path() + "/file/data");
    const files::Result<void> saved = blocked.Save("ala", SampleNotebook(1, 0), {});
    ASSERT_FALSE(saved);
    const QString& message = saved.refusal().message;
    EXPECT_TRUE(message.startsWith(
        QString::fromUtf8("Nie można zapisać zeszytu „ala”: nie można utworzyć katalogu ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains("/file/data/KARTKI"));
}

TEST_F(NotebookStoreTest, ANotebookTooLargeToReadBackIsNotSavedAndTheOldOneStays)
{
    const TNotebookContent notebook = SampleNotebook(1, 0);
    ASSERT_TRUE(store.Save("ala", notebook, {}));
    std::vector<TPageProgram> programs = SamplePrograms(notebook);
    // Pads the first page's program with copies of its first action to one past the limit, the
    // smallest size that must be refused. The sample program must have at least one action for
    // this to work.
    programs[0].Actions.resize(TNotebookFormat::kMaxActions + 1, programs[0].Actions[0]);
    const LogCapture log;
    const files::Result<void> saved = store.Save("Ala", SampleNotebook(1, 0), programs);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.refusal().message,
        QString::fromUtf8(
            "Nie można zapisać zeszytu „Ala”: zeszyt jest za duży. Rysunki pozostają na ekranie."));
    EXPECT_EQ(log.taken(),
        QStringList{"oze.workspace.notebook: notebook " + store.PathOf("ala")
            + " not written: the notebook is beyond the format's sizes"});
    // The notebook first saved had no programs, so an empty action list proves the old file is
    // still there. It also shows that Load gives a page an empty program when none was saved.
    EXPECT_TRUE(store.Load("ala")->Programs.at(0).Actions.empty());
}

// A full disk or a folder that may not be written to leaves the last good notebook in place.
TEST_F(NotebookStoreTest, AFailedSaveSaysWhyAndKeepsTheOldNotebook)
{
    struct Case {
        const char* what;
        const char* mountOptions;
        bool readOnly;
        const char* says;
    };
    // The sizes matter: 256k has to hold the one-page notebook but not the eight-page one saved
    // after it, while 1m leaves room enough that only the read-only remount can stop the second
    // save.
    const Case cases[] = {
        {"disk full", "size=256k", false, "Nie można zapisać zeszytu „Ala”: brak miejsca na dysku."},
        {"read-only", "size=1m", true,
            "Nie można zapisać zeszytu „Ala”: brak uprawnień do zapisu w katalogu "},
    };
    // The folder has to exist beforehand, as it is the point the tmpfs is mounted on.
    QDir().mkpath(store.Folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = store.Folder().toStdString();
        // The body makes no expectations itself but returns message, page count and file names
        // joined by "|". An early return such as "no mount" has no separator, splits into one part
        // and fails the count of three below, which prints it.
        const auto out = RunWithOwnMounts([&]() -> std::string {
            if (mount("tmpfs", folder.c_str(), "tmpfs", 0, c.mountOptions) != 0)
                return "no mount";
            if (!store.Save("ala", SampleNotebook(1, 0), {}))
                return "first save failed";
            if (c.readOnly && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return "no remount";
            const files::Result<void> saved = store.Save("Ala", SampleNotebook(8, 0), {});
            // A save that wrongly succeeds leaves this field empty, and the check of the message's
            // start then fails.
            const QString message = saved ? QString() : saved.refusal().message;
            const files::Result<TNotebookRead> old = store.Load("ala");
            const QStringList left = QDir(store.Folder()).entryList(QDir::Files | QDir::Hidden);
            return (
                message + "|" + QString::number(old ? old->Content.Pages.size() : 0) + "|" + left.join(","))
                .toStdString();
        });
        if (!out) {
            // Without private mounts the test is skipped on a developer's machine but fails in CI,
            // where a skip could go unnoticed.
            ASSERT_FALSE(ciRun()) << "a store test may not be skipped where CI=true: no private mounts";
            GTEST_SKIP() << "this machine allows no private mounts";
        }
        const QStringList parts = QString::fromStdString(*out).split('|');
        ASSERT_EQ(parts.size(), 3) << *out;
        EXPECT_TRUE(parts[0].startsWith(QString::fromUtf8(c.says))) << parts[0].toStdString();
        EXPECT_TRUE(parts[0].endsWith(QString::fromUtf8("Rysunki pozostają na ekranie.")));
        // One page is the old notebook; 8 would mean the new one got through, and 0 that nothing
        // could be read.
        EXPECT_EQ(parts[1], "1");
        EXPECT_EQ(parts[2], "ala.zsz");  // no temporary file left behind
    }
}

TEST_F(NotebookStoreTest, ListShowsNotebooksNewestFirstWithPageCountAndFirstPage)
{
    const TNotebookContent three = SampleNotebook(3, 1);
    ASSERT_TRUE(store.Save("stary", three, {}));
    ASSERT_TRUE(store.Save("Nowy", SampleNotebook(5, 0), {}));
    ASSERT_TRUE(store.Save("środek", SampleNotebook(1, 0), {}));
    // A file with a proper name but unreadable content is still listed, with no pages and no
    // picture, whereas the wrongly named file, the text file and the directory below are left out.
    WriteFile(store.Folder() + "/zepsuty.zsz", "garbage");
    WriteFile(store.Folder() + "/Wielkie.zsz",
        TNotebookFormat::Encode(three, {}));  // no notebook has this file name
    WriteFile(store.Folder() + "/notatki.txt", "x");
    QDir().mkpath(store.Folder() + "/katalog.zsz");
    const QDateTime now = QDateTime::currentDateTime();
    // The saves above come within moments of each other, so modification times are set by hand to
    // make the order certain. ReadWrite opens the file without emptying it.
    auto age = [&](const char* file, int minutes) {
        QFile f(store.Folder() + "/" + QString::fromUtf8(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addSecs(-60 * minutes), QFileDevice::FileModificationTime));
    };
    age("stary.zsz", 30);
    age("nowy.zsz", 1);
    age("środek.zsz", 10);
    age("zepsuty.zsz", 20);

    const std::vector<TNotebookEntry> list = store.List();
    QStringList names;
    for (const TNotebookEntry& e : list)
        names << e.Name;
    // Names come back as keys, so "Nowy" is listed as "nowy".
    EXPECT_EQ(names, QStringList({"nowy", QString::fromUtf8("środek"), "zepsuty", "stary"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].PageCount, 5);
    EXPECT_EQ(list[2].PageCount, 0);
    EXPECT_TRUE(list[2].FirstPage.empty());
    EXPECT_EQ(list[3].PageCount, 3);
    EXPECT_TRUE(list[3].FirstPage == three.Pages[0].Pixels);
    EXPECT_GT(list[0].Modified, list[1].Modified);
}

TEST_F(NotebookStoreTest, TheRecoveryCopyLivesOutsideTheNotebooks)
{
    EXPECT_FALSE(store.HasRecovery());
    EXPECT_EQ(store.RecoveryPath(), temp.path() + "/data/odzysk.zsz");
    const TNotebookContent notebook = SampleNotebook(4, 3);
    const std::vector<TPageProgram> programs = SamplePrograms(notebook);
    ASSERT_TRUE(store.WriteRecovery(notebook, programs));
    EXPECT_TRUE(store.HasRecovery());
    // "odzysk" would pass as a notebook's name, so the copy stays out of the list only because it
    // lies beside KARTKI and not in it.
    EXPECT_TRUE(store.List().empty());
    const files::Result<TNotebookRead> recovered = store.LoadRecovery();
    ASSERT_TRUE(recovered);
    ExpectSameNotebook(recovered->Content, notebook);
    EXPECT_TRUE(recovered->Programs == programs);
    store.RemoveRecovery();
    EXPECT_FALSE(store.HasRecovery());
    EXPECT_TRUE(
        store.LoadRecovery().refusal().message.contains(QString::fromUtf8("(kopia z poprzedniej pracy)")));
}

TEST(NotebookStoreDefaultTest, TheDefaultFolderFollowsXdgDataHome)
{
    QTemporaryDir home;
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // The folder is read while the variable points at the temporary home, and the old value is put
    // back before the checks so that later tests in this process don't see the change.
    const QString folder = TNotebookStore().Folder();
    qputenv("XDG_DATA_HOME", old);
    EXPECT_TRUE(folder.startsWith(home.path() + "/")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith("/KARTKI"));
}

}  // namespace
