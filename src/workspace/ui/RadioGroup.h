#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed column of radio items, one of them selected, read and set by its place.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(
        QWidget* parent, const char* caption, QRect geometry, std::initializer_list<const char*> items);

    // -1 when none is selected; setting a place outside the items selects none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return FItems[static_cast<size_t>(index)]; }

private:
    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FItems;
};
