#include "workspace/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kItemHeight = 20;

}  // namespace

TRadioGroup::TRadioGroup(
    QWidget* parent, const char* caption, QRect geometry, std::initializer_list<const char*> items)
    : QGroupBox(QString::fromUtf8(caption), parent)
    , FGroup(new QButtonGroup(this))
{
    setGeometry(geometry);
    int top = 20;
    for (const char* text : items) {
        auto* item = new QRadioButton(QString::fromUtf8(text), this);
        item->setGeometry(10, top, geometry.width() - 16, kItemHeight);
        FGroup->addButton(item, static_cast<int>(FItems.size()));
        FItems.push_back(item);
        top += kItemHeight;
    }
    // Tab stops at the group once, on its selected item; the arrows move between the items.
    // Qt does this only once an item has had the keyboard, so a group filled before that
    // would take Tab through every item.
    connect(FGroup, &QButtonGroup::buttonToggled, this, [this] { KeepTabOnSelected(); });
    SetItemIndex(0);
}

void TRadioGroup::KeepTabOnSelected()
{
    const int selected = ItemIndex();
    for (size_t i = 0; i < FItems.size(); ++i) {
        const bool stop = selected < 0 ? i == 0 : static_cast<int>(i) == selected;
        FItems[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int TRadioGroup::ItemIndex() const
{
    return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(FItems.size())) {
        FItems[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group cannot be emptied while exclusive.
    FGroup->setExclusive(false);
    for (QRadioButton* item : FItems)
        item->setChecked(false);
    FGroup->setExclusive(true);
    KeepTabOnSelected();
}
