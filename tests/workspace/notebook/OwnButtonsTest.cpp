/*
 * Checks the buttons a child makes from program lines, both as single OwnButton actions and as the
 * list kept by TOwnButtons. Make turns a name, a picture and some lines into a stored button, and
 * that button's Press gives the action that goes into a program. Make and Rename return the
 * refusal's text, or nothing when they succeed, so ASSERT_FALSE around them means the call worked.
 * Version and Modified show whether the list changed and whether it differs from what was marked
 * saved.
 */
#include "workspace/notebook/OwnButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TAction kForward(TActionKind::Forward, 40);
const TAction kRight(TActionKind::Right, 90);

// Builds the action directly, without the checks in Make, so that tests can also form lines that
// Valid must refuse. The picture's number travels as the action's Value.
TAction Button(const std::string& name, std::vector<TAction> body, int picture = 0)
{
    TAction action(TActionKind::OwnButton, picture);
    action.Name = name;
    action.Body = std::make_shared<const std::vector<TAction>>(std::move(body));
    return action;
}

TEST(OwnButtonsTest, AButtonLineIsValidOnlyWithANameAPictureAndAFlatBody)
{
    struct Case {
        const char* what;
        TAction action;
        bool valid;
    };
    // A missing body and an empty one are different states: Button always sets a pointer, even to
    // an empty vector, so it has to be reset to get the first. Both must be invalid.
    TAction noBody = Button("dom", {});
    noBody.Body.reset();
    // Limits are tried from both sides: a body of kMaxBodyLines passes and one line more fails,
    // and picture 5 passes while 6 and -1 fail. A single bad line, such as Forward 101, spoils the
    // whole button.
    const Case cases[] = {
        {"two commands", Button("dom", {kForward, kRight}, 5), true},
        {"no body", noBody, false},
        {"an empty body", Button("dom", {}), false},
        {"the most lines", Button("dom", std::vector<TAction>(TAction::kMaxBodyLines, kForward)), true},
        {"a line too many", Button("dom", std::vector<TAction>(TAction::kMaxBodyLines + 1, kForward)), false},
        {"a button inside", Button("dom", {Button("x", {kForward})}), false},
        {"a bad line inside", Button("dom", {TAction(TActionKind::Forward, 101)}), false},
        {"no name", Button("", {kForward}), false},
        {"a name past its room", Button(std::string(TAction::kMaxNameBytes + 1, 'a'), {kForward}), false},
        {"picture 6", Button("dom", {kForward}, 6), false},
        {"picture -1", Button("dom", {kForward}, -1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.action.Valid(), c.valid) << c.what;
    // Bodies compare by content, as pictures do.
    EXPECT_EQ(Button("dom", {kForward}), Button("dom", {kForward}));
    EXPECT_NE(Button("dom", {kForward}), Button("dom", {kRight}));
    // Equality of actions minds the case of the name, unlike the test for a name already taken,
    // where "DOM" clashes with "dom".
    EXPECT_NE(Button("dom", {kForward}), Button("Dom", {kForward}));
}

TEST(OwnButtonsTest, MakeRefusesWithTheChildsWordsAndChangesNothing)
{
    TOwnButtons buttons;
    ASSERT_FALSE(buttons.Make("dom", 1, std::vector<TAction>{kForward}));
    // Taken after the one successful Make, so that any refused call that still touched the list
    // would show as a different version.
    const uint64_t version = buttons.Version();
    struct Case {
        const char* what;
        QString name;
        std::vector<TAction> lines;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"no lines", "kot", {}, TOwnButtons::kNoLinesText},
        {"a name taken, in another case", "DOM", {kForward}, TOwnButtons::kTakenText},
        {"an empty name", "", {kForward}, TOwnButtons::kRuleText},
        {"eight letters", "domekdom", {kForward}, TOwnButtons::kRuleText},
        {"a dot", "do.m", {kForward}, TOwnButtons::kRuleText},
        {"too many lines", "kot", std::vector<TAction>(TAction::kMaxBodyLines + 1, kForward),
            TOwnButtons::kTooLongText},
    };
    for (const Case& c : cases) {
        const auto refused = buttons.Make(c.name, 0, c.lines);
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(*refused, QString::fromUtf8(c.refusal)) << c.what;
    }
    EXPECT_EQ(buttons.Buttons().size(), 1u);
    EXPECT_EQ(buttons.Version(), version);
    // Counts from 1 because "dom" already holds one place: kMaxButtons - 1 more fill the list
    // exactly, and the next Make, though its name and lines are fine, meets the full-list refusal.
    for (int i = 1; i < TOwnButtons::kMaxButtons; ++i)
        ASSERT_FALSE(buttons.Make(QString("b%1").arg(i), 0, std::vector<TAction>{kForward}));
    EXPECT_EQ(
        buttons.Make("kot", 0, std::vector<TAction>{kForward}), QString::fromUtf8(TOwnButtons::kFullText));
}

TEST(OwnButtonsTest, AButtonsLineAmongTheLinesBringsItsBody)
{
    TOwnButtons buttons;
    ASSERT_FALSE(
        buttons.Make("kot", 3, std::vector<TAction>{kRight, Button("dom", {kForward, kForward}), kRight}));
    const TOwnButton& made = buttons.Buttons().at(0);
    // The inner button is replaced by its own two lines, giving 1 + 2 + 1 = 4. The stored body has
    // to be flat, since Valid refuses a button inside a button.
    EXPECT_EQ(*made.Lines, (std::vector<TAction>{kRight, kForward, kForward, kRight}));
    const TAction press = made.Press();
    EXPECT_TRUE(press.Valid());
    EXPECT_EQ(press.Name, "kot");
    EXPECT_EQ(press.Value, 3);
}

TEST(OwnButtonsTest, RenameRemoveAndTakeMarkTheNotebookModified)
{
    TOwnButtons buttons;
    buttons.MarkSaved();
    ASSERT_FALSE(buttons.Make("dom", 0, std::vector<TAction>{kForward}));
    ASSERT_FALSE(buttons.Make("kot", 0, std::vector<TAction>{kRight}));
    EXPECT_TRUE(buttons.Modified());
    buttons.MarkSaved();
    EXPECT_FALSE(buttons.Modified());
    // Its own name again, in another case, is no clash.
    EXPECT_FALSE(buttons.Rename(0, "Dom"));
    EXPECT_TRUE(buttons.Modified());
    EXPECT_EQ(buttons.Rename(0, "kot"), QString::fromUtf8(TOwnButtons::kTakenText));
    EXPECT_EQ(buttons.Rename(1, "a b"), QString::fromUtf8(TOwnButtons::kRuleText));
    buttons.Remove(0);
    // Removing the first button moves "kot" from index 1 to index 0, so indexes held from before a
    // Remove no longer fit.
    ASSERT_EQ(buttons.Buttons().size(), 1u);
    EXPECT_EQ(buttons.Buttons()[0].Name, "kot");

    // An opened notebook's buttons are taken only when they could have been made.
    std::vector<TOwnButton> twins(2, buttons.Buttons()[0]);
    // Two buttons of the same name could never have come from Make, so the whole list is refused.
    // The "kot" held until now goes too: the result is an empty list, not the previous one.
    buttons.Take(twins);
    EXPECT_TRUE(buttons.Buttons().empty());
    twins.pop_back();
    buttons.Take(twins);
    EXPECT_EQ(buttons.Buttons().size(), 1u);
}

}  // namespace
