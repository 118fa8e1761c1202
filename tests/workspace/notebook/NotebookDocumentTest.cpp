/*
 * Checks how a document ties a notebook's name to what happens in its store. The fixture's tests
 * choose a name, then save, load or start afresh against a store in a temporary directory, and
 * look at the name, the files and the recovery copy afterwards. A choice is only a proposal: it
 * becomes the notebook's name when the save or load succeeds.
 */
#include "NotebookSamples.h"

#include "workspace/notebook/NotebookDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class NotebookDocumentTest : public ::testing::Test {
protected:
    // Declared before the document, so the directory exists when the store takes its path and is
    // removed only after the document is gone.
    QTemporaryDir temp;
    TNotebookDocument document{TNotebookStore(temp.path())};
};

TEST_F(NotebookDocumentTest, AChosenNameBecomesTheNotebooksOnlyWhenTheSaveSucceeds)
{
    EXPECT_EQ(document.NotebookName(), QString());
    document.Choose("Ala");
    EXPECT_FALSE(document.Store().Exists("Ala"));
    ASSERT_TRUE(document.Save(SampleNotebook(2, 1), {}));
    EXPECT_EQ(document.NotebookName(), "Ala");
    EXPECT_TRUE(document.Store().Exists("Ala"));

    // A choice dropped by the dialogue (Anuluj, or No to replacing) leaves the name as it was,
    // so the next plain save goes where the notebook came from.
    document.Choose("Ola");
    document.ForgetChoice();
    EXPECT_EQ(document.ChosenName(), "Ala");
    const TNotebookContent three = SampleNotebook(3, 0);
    ASSERT_TRUE(document.Save(three, SamplePrograms(three)));
    // Saved as Ala and asked for as ala: the notebook is found in another case too.
    const files::Result<TNotebookRead> saved = document.Store().Load("ala");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Content.Pages.size(), 3u);
    EXPECT_TRUE(saved->Programs == SamplePrograms(three));
    EXPECT_FALSE(document.Store().Exists("Ola"));
}

TEST_F(NotebookDocumentTest, ARefusedOpenKeepsTheNameOfTheNotebookOnScreen)
{
    document.Choose("ala");
    ASSERT_TRUE(document.Save(SampleNotebook(1, 0), {}));
    document.Choose("brak");
    // A failed load also drops the choice, so ChosenName falls back to ala.
    EXPECT_FALSE(document.Load());
    EXPECT_EQ(document.NotebookName(), "ala");
    EXPECT_EQ(document.ChosenName(), "ala");

    // The same notebook in a new spelling: a successful load takes the name as chosen, not as
    // saved.
    document.Choose("ALA");
    ASSERT_TRUE(document.Load());
    EXPECT_EQ(document.NotebookName(), "ALA");
}

TEST_F(NotebookDocumentTest, SavingOpeningOrStartingAfreshRemovesTheRecoveryCopy)
{
    const TNotebookStore& store = document.Store();
    // ASSERT_TRUE in a lambda returns only from the lambda, so a failed write is reported but the
    // test goes on.
    auto withRecovery = [&] { ASSERT_TRUE(store.WriteRecovery(SampleNotebook(1, 0), {})); };

    withRecovery();
    document.Choose("ala");
    ASSERT_TRUE(document.Save(SampleNotebook(1, 0), {}));
    EXPECT_FALSE(store.HasRecovery());

    withRecovery();
    document.Choose("nic");
    EXPECT_FALSE(document.Load());
    EXPECT_TRUE(store.HasRecovery());  // nothing was opened: the copy is still the only one
    document.Choose("ala");
    EXPECT_TRUE(document.Load());
    EXPECT_FALSE(store.HasRecovery());

    withRecovery();
    document.New();
    EXPECT_FALSE(store.HasRecovery());
    EXPECT_EQ(document.NotebookName(), QString());
}

TEST(NotebookDocumentTextTest, TheReplaceQuestionNamesTheNotebook)
{
    EXPECT_EQ(TNotebookDocument::AskReplaceText("Ala"),
        QString::fromUtf8("Zeszyt o nazwie Ala istnieje. Czy chcesz go zastapić?"));
}

}  // namespace
