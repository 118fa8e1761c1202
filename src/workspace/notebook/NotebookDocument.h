#pragma once

#include "workspace/notebook/NotebookStore.h"

#include <QString>

// The notebook on screen as a document: its name and the name a dialog has chosen for the
// save or open that follows. The chosen name becomes the notebook's name only when that save
// or open succeeds, so a refused file never lends its name to the drawings on screen (a later
// plain save would otherwise write them over it). Successful saves, opens and new notebooks
// leave nothing to recover, so they remove the recovery copy. Main thread only.
class TNotebookDocument {
public:
    static constexpr const char* kTitle = "OZE 3D";
    static constexpr const char* kAskSaveText
        = "Rysunki w zeszycie zostały zmienione. Czy chcesz je zachować?";
    static constexpr const char* kAskRecoverText = "Odzyskać rysunki z poprzedniej pracy?";
    static QString AskReplaceText(const QString& name);
    static constexpr const char* kUntitledText = "Nowy zeszyt";

    explicit TNotebookDocument(TNotebookStore store = TNotebookStore())
        : FStore(std::move(store))
    {
    }

    const TNotebookStore& Store() const { return FStore; }
    // Empty until the notebook was saved or opened.
    QString NotebookName() const { return FName; }
    // How the window names the notebook to the child: "Zeszyt" and its name, or kUntitledText.
    QString ShownName() const;
    // The name the next Save or Load uses: the last choice, else the notebook's own name.
    QString ChosenName() const { return FChosen; }

    void Choose(const QString& name) { FChosen = name; }
    // Drops a choice that no save or open used: a refused one does so itself, so a later plain
    // save never goes to the name it was refused under.
    void ForgetChoice() { FChosen = FName; }

    // Programs, buttons and progress as TNotebookFormat::Encode takes them.
    files::Result<void> Save(const TNotebookContent& content, std::span<const TPageProgram> programs,
        std::span<const TOwnButton> buttons = {}, std::span<const TChallengeProgress> progress = {});
    files::Result<TNotebookRead> Load();
    void New();

private:
    void Commit();

    TNotebookStore FStore;
    QString FName;
    QString FChosen;
};
