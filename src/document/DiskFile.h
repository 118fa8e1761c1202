#pragma once

#include <array>
#include <functional>
#include <string>

// Runs the dialogue around a document: offer to save changes before they are lost, ask for a
// name when the document has none, ask before replacing an existing file, and only then let
// the host create, load or save. The host installs the questions and actions as functions;
// their answers are the message box's: win::idOk done, win::idCancel cancelled, win::idYes,
// win::idNo (src/platform/win/MessageBox.h).
class TDiskFile {
public:
    enum Slot {
        slAskSave = 0,  // save the changes? idYes save, idNo discard, else cancel; empty counts as idNo
        slAskReplace = 1,  // replace the existing file? idYes replace, else that answer is the result
        slExist = 2,  // nonzero when a document of the chosen name exists
        slOpenName = 3,  // choose a document to load: idOk chosen
        slSaveName = 4,  // choose a name to save under: idOk chosen, idCancel cancelled, else ask again
        slNew = 5,
        slLoad = 6,
        slSave = 7,
    };
    using Fun = std::function<int()>;

    bool Modified = false;

    // Indexes outside 0-7 are ignored; an empty function empties the slot.
    void AssignFun(int index, Fun fun);

    int NewFile();
    int LoadFile();
    int SaveFile(bool overwrite);
    int SaveAsFile();
    bool CanClose();
    int CheckAndSave();
    int CheckReplaceAndSave(bool overwrite);

    // True when the name is a file that can be opened for reading; a directory, a missing
    // file and an unreadable file do not count.
    static bool CheckExist(const std::string& fileName);

    bool Untitled() const { return FUntitled; }

private:
    int call(Slot slot, int whenEmpty) const;
    bool installed(Slot slot) const { return static_cast<bool>(FFuns[slot]); }

    bool FUntitled = true;
    std::array<Fun, 8> FFuns;
};
