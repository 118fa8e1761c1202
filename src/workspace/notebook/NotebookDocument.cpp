#include "workspace/notebook/NotebookDocument.h"

#include "workspace/notebook/NotebookName.h"

QString TNotebookDocument::AskReplaceText(const QString& name)
{
    return QString::fromUtf8("Zeszyt o nazwie ") + name
        + QString::fromUtf8(" istnieje. Czy chcesz go zastapić?");
}

QString TNotebookDocument::Save(const TNotebookContent& content, std::span<const TPageProgram> programs)
{
    QString message = FStore.Save(FChosen, content, programs);
    if (message.isEmpty())
        Commit();
    else
        ForgetChoice();
    return message;
}

TNotebookRead TNotebookDocument::Load()
{
    TNotebookRead read = FStore.Load(FChosen);
    if (read.Content)
        Commit();
    else
        ForgetChoice();
    return read;
}

void TNotebookDocument::New()
{
    FName.clear();
    FChosen.clear();
    FStore.RemoveRecovery();
}

void TNotebookDocument::Commit()
{
    FName = TNotebookName::Normalized(FChosen);
    FChosen = FName;
    FStore.RemoveRecovery();
}
