/*
 * Ties the notebook's name to the store's answers: Save and Load use FChosen, and either Commit
 * takes it over or ForgetChoice puts the old name back. The store's result goes on to the caller
 * unchanged.
 */
#include "workspace/notebook/NotebookDocument.h"

#include "workspace/notebook/NotebookName.h"

QString TNotebookDocument::AskReplaceText(const QString& name)
{
    return QString::fromUtf8("Zeszyt o nazwie ") + name
        + QString::fromUtf8(" istnieje. Czy chcesz go zastapić?");
}

QString TNotebookDocument::ShownName() const
{
    return FName.isEmpty() ? QString::fromUtf8(kUntitledText) : QString::fromUtf8("Zeszyt ") + FName;
}

files::Result<void> TNotebookDocument::Save(const TNotebookContent& content,
    std::span<const TPageProgram> programs, std::span<const TOwnButton> buttons,
    std::span<const TChallengeProgress> progress)
{
    files::Result<void> saved = FStore.Save(FChosen, content, programs, buttons, progress);
    if (saved)
        Commit();
    else
        ForgetChoice();
    return saved;
}

files::Result<TNotebookRead> TNotebookDocument::Load()
{
    files::Result<TNotebookRead> read = FStore.Load(FChosen);
    if (read)
        Commit();
    else
        ForgetChoice();
    return read;
}

void TNotebookDocument::New()
{
    // Both names go, or the next plain save would still use the last notebook's name.
    FName.clear();
    FChosen.clear();
    FStore.RemoveRecovery();
}

void TNotebookDocument::Commit()
{
    FName = TNotebookName::Normalized(FChosen);
    // Kept equal to the normalized name, so later saves use that form.
    FChosen = FName;
    FStore.RemoveRecovery();
}
