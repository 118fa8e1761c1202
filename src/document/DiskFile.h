#pragma once

#include <QString>

#include <optional>
#include <string>

// What the user asked of the document.
enum class TDiskRequest { New, Open, Save, SaveAs, Close };

// How a dialogue or one of the host's actions ended.
enum class TDiskResult {
    Done,  // completed, and the requested action was done
    Cancelled,  // the user gave it up somewhere
    Failed,  // an action of the host could not be done
};

// The answer to "save the changes first?".
enum class TSaveChanges { Save, Discard, Cancel };

// The document's owner: it holds the document and its name, asks the user, and creates, loads
// and saves. Called on the main thread, from within TDiskFile's own calls.
class DiskFileHost {
public:
    // The document has changed since it was last saved, opened or its changes forgotten.
    virtual bool Modified() const = 0;
    // The document is modified and about to be replaced or closed.
    virtual TSaveChanges AskSave() = 0;
    // The user declined to save: Modified() answers false until the document changes again.
    virtual void ForgetChanges() = 0;
    // The name to save under, nothing when the user cancelled.
    virtual std::optional<QString> ChooseSaveName() = 0;
    // The document to open, nothing when the user cancelled.
    virtual std::optional<QString> ChooseOpenName() = 0;
    virtual bool Exists(const QString& name) = 0;
    // A document of that name exists: true to replace it.
    virtual bool AskReplace(const QString& name) = 0;
    virtual TDiskResult NewDocument() = 0;
    virtual TDiskResult LoadDocument(const QString& name) = 0;
    // Under the chosen name, or with none under the document's own. Done leaves the document
    // unmodified.
    virtual TDiskResult SaveDocument(const std::optional<QString>& name) = 0;

protected:
    ~DiskFileHost() = default;
};

// Runs the dialogue around a document: offer to save changes before they are lost, ask for a
// name when the document has none, ask before replacing an existing file, and only then let the
// host create, load or save. Knows nothing of the document but whether it has a name yet.
class TDiskFile {
public:
    explicit TDiskFile(DiskFileHost& host)
        : FHost(host)
    {
    }

    // The whole dialogue for one request, with its outcome. A close may go on only when Done.
    TDiskResult Run(TDiskRequest request);

    TDiskResult NewFile() { return Run(TDiskRequest::New); }
    TDiskResult LoadFile() { return Run(TDiskRequest::Open); }
    TDiskResult SaveFile() { return Run(TDiskRequest::Save); }
    TDiskResult SaveAsFile() { return Run(TDiskRequest::SaveAs); }
    bool CanClose() { return Run(TDiskRequest::Close) == TDiskResult::Done; }

    // True when the name is a file that can be opened for reading; a directory, a missing
    // file and an unreadable file do not count.
    static bool CheckExist(const std::string& fileName);

    bool Untitled() const { return FUntitled; }

private:
    TDiskResult CheckAndSave();
    TDiskResult Save();
    TDiskResult SaveAs();

    DiskFileHost& FHost;
    bool FUntitled = true;
};
