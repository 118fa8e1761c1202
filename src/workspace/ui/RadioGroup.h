#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed column of radio items, one of them selected, read and set by its place. Tab stops at
// the selected item only (at the first when none is), as at one field. GUI thread only.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(
        QWidget* parent, const char* caption, QRect geometry, std::initializer_list<const char*> items);

    // -1 when none is selected; setting a place outside the items selects none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return FItems[static_cast<size_t>(index)]; }

private:
    void KeepTabOnSelected();

    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FItems;
};
