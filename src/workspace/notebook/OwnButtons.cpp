/*
 * Keeps the row of own buttons and guards what may enter it. Make and Rename share RefuseName for
 * the name, and a change raises FVersion only after its checks have passed. Press turns a button
 * into an action, and comparing and validating go through it, so that TAction's rules hold for
 * buttons too.
 */
#include "workspace/notebook/OwnButtons.h"

#include "workspace/notebook/NotebookName.h"

#include <algorithm>

namespace {

QString Words(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

bool TOwnButton::operator==(const TOwnButton& other) const
{
    return Press() == other.Press();
}

TAction TOwnButton::Press() const
{
    TAction action(TActionKind::OwnButton, Picture);
    action.Name = Name;
    // The action shares the lines but copies the name, so renaming the button later leaves actions
    // already made as they were.
    action.Body = Lines;
    return action;
}

std::optional<QString> TOwnButtons::RefuseName(const QString& name, int index) const
{
    if (!TNotebookName::Valid(name))
        return Words(kRuleText);
    const QString key = TNotebookName::Key(name);
    // The button's own index is skipped, so "Ala" can be renamed "ala"; -1 matches no index, so a
    // new button is compared with all.
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i)
        if (i != index
            && TNotebookName::Key(QString::fromStdString(FButtons[static_cast<size_t>(i)].Name)) == key)
            return Words(kTakenText);
    return std::nullopt;
}

std::optional<QString> TOwnButtons::Make(const QString& name, int picture, std::span<const TAction> lines)
{
    if (static_cast<int>(FButtons.size()) >= kMaxButtons)
        return Words(kFullText);
    if (lines.empty())
        return Words(kNoLinesText);
    if (auto refused = RefuseName(name, -1))
        return refused;
    // Opened puts another button's lines in place of its press, so the length check below counts
    // the lines after that.
    TOwnButton button{TNotebookName::Normalized(name).toStdString(), picture,
        std::make_shared<const std::vector<TAction>>(TAction::Opened(lines))};
    // Asked before Valid(), so that a body it refuses is answered with its own words and not with
    // the name rule.
    if (!button.Press().ValidBody())
        return Words(kTooLongText);
    if (!button.Press().Valid())
        return Words(kRuleText);
    FButtons.push_back(std::move(button));
    ++FVersion;
    return std::nullopt;
}

std::optional<QString> TOwnButtons::Rename(int index, const QString& name)
{
    if (index < 0 || index >= static_cast<int>(FButtons.size()))
        return std::nullopt;
    if (auto refused = RefuseName(name, index))
        return refused;
    FButtons[static_cast<size_t>(index)].Name = TNotebookName::Normalized(name).toStdString();
    ++FVersion;
    return std::nullopt;
}

void TOwnButtons::Remove(int index)
{
    if (index < 0 || index >= static_cast<int>(FButtons.size()))
        return;
    FButtons.erase(FButtons.begin() + index);
    ++FVersion;
}

void TOwnButtons::Take(std::vector<TOwnButton> buttons)
{
    // One bad button empties the whole row. FSaved is not touched, so Modified() compares with the
    // earlier buttons until MarkSaved is called.
    FButtons = Valid(buttons) ? std::move(buttons) : std::vector<TOwnButton>{};
    ++FVersion;
}

bool TOwnButtons::Valid(std::span<const TOwnButton> buttons)
{
    if (buttons.size() > static_cast<size_t>(kMaxButtons))
        return false;
    std::vector<QString> keys;
    for (const TOwnButton& button : buttons) {
        const QString name = QString::fromStdString(button.Name);
        if (!button.Press().Valid() || !TNotebookName::Valid(name) || name.toStdString() != button.Name)
            return false;
        keys.push_back(TNotebookName::Key(name));
    }
    // Sorting brings equal keys side by side, where adjacent_find sees them: "Ala" and "ala" both
    // give "ala", so the set is refused.
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) == keys.end();
}
