#pragma once

#include "workspace/program/Action.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One of the child's own buttons: a name, a picture and the lines a press runs.
struct TOwnButton {
    std::string Name;  // UTF-8, as the notebook's name rule lets it be typed
    int32_t Picture = 0;  // 0 to TAction::kButtonPictures - 1
    std::shared_ptr<const std::vector<TAction>> Lines;  // shared with the lines its presses add

    // Lines compare by content.
    bool operator==(const TOwnButton& other) const;
    // The line a press adds to the page's program.
    TAction Press() const;
};

// The notebook's own buttons, in the order they were made: making one from lines of a program,
// renaming and removing. A refusal comes back as its words for the child; nothing changes then.
// The notebook is modified when the buttons differ from what was last saved or opened.
// Main thread only.
class TOwnButtons {
public:
    // The row under the program has room for this many.
    static constexpr int kMaxButtons = 8;

    const std::vector<TOwnButton>& Buttons() const { return FButtons; }

    // A button named `name` that runs `lines`; a line of another button brings that button's
    // lines instead. The refusal, or nullopt when the button was made, last in the row.
    std::optional<QString> Make(const QString& name, int picture, std::span<const TAction> lines);
    std::optional<QString> Rename(int index, const QString& name);
    void Remove(int index);

    // The buttons a notebook brings; none for a new notebook or one whose buttons are not Valid.
    void Take(std::vector<TOwnButton> buttons);
    // At most kMaxButtons, each with a name the rule accepts and no two alike, a known picture
    // and lines an own button's line may hold (TAction::ValidBody).
    static bool Valid(std::span<const TOwnButton> buttons);

    // What is shown now is on disk (saved or opened); Modified() compares with it.
    void MarkSaved() { FSaved = FButtons; }
    bool Modified() const { return FButtons != FSaved; }
    // Grows with every change, so that a caller knows when to look again.
    uint64_t Version() const { return FVersion; }

    static constexpr const char* kRuleText
        = "Nazwa przycisku musi mieć od 1 do 7 znaków i może składać się tylko z liter i cyfr.";
    static constexpr const char* kTakenText = "Jest już przycisk o tej nazwie. Wymyśl inną.";
    static constexpr const char* kFullText = "Nie ma już miejsca na nowy przycisk. Usuń jakiś przycisk.";
    static constexpr const char* kNoLinesText = "Zaznacz w programie linie, z których ma być przycisk.";
    static constexpr const char* kTooLongText = "To za dużo linii na jeden przycisk.";

private:
    // The refusal of `name` for the button at `index` (-1 for a new one), or nullopt.
    std::optional<QString> RefuseName(const QString& name, int index) const;

    std::vector<TOwnButton> FButtons;
    std::vector<TOwnButton> FSaved;
    uint64_t FVersion = 0;
};
