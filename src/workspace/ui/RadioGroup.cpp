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
    SetItemIndex(0);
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
}
