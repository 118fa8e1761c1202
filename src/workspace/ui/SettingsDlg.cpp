#include "workspace/ui/SettingsDlg.h"

#include "platform/win/MessageBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

constexpr QSize kButtonSize(75, 25);
constexpr int kButtonGap = 8;

// The widgets as a reader meets them: row by row from the top, left to right in a row. A widget
// whose top is above the middle of a row's first widget stands in that row.
std::vector<QWidget*> ReadingOrder(std::vector<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    const auto byLeft = [](QWidget* a, QWidget* b) { return a->x() < b->x(); };
    for (auto row = widgets.begin(); row != widgets.end();) {
        const int middle = (*row)->geometry().center().y();
        const auto next = std::find_if(row, widgets.end(), [middle](QWidget* w) { return w->y() > middle; });
        std::stable_sort(row, next, byLeft);
        row = next;
    }
    return widgets;
}

bool TakesKeyboard(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus;
}

// A label or the bevel around the fields has no place in the order, and must not make a row of
// its own: the bevel's middle would take the whole dialog into its row.
bool HoldsField(const QWidget* widget)
{
    const QList<QWidget*> inside = widget->findChildren<QWidget*>();
    return TakesKeyboard(widget) || std::any_of(inside.begin(), inside.end(), TakesKeyboard);
}

// The widgets that take the keyboard among `parent`'s children, in reading order; a child that
// takes none (a frame, a group box) stands for its own such widgets.
void CollectFields(const QWidget* parent, std::vector<QWidget*>& fields)
{
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> placed;
    std::copy_if(children.begin(), children.end(), std::back_inserter(placed),
        [](QWidget* child) { return !child->isWindow() && HoldsField(child); });
    for (QWidget* child : ReadingOrder(std::move(placed))) {
        if (TakesKeyboard(child))
            fields.push_back(child);
        else
            CollectFields(child, fields);
    }
}

}  // namespace

TSettingsDlg::TSettingsDlg(
    QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop, const char* okText)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , OkBtn(new QPushButton(QString::fromUtf8(okText), this))
    , CancelBtn(new QPushButton("Anuluj", this))
    , Bevel(new QFrame(this))
{
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    if (parent)
        setFont(parent->font());
    setFixedSize(client);
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel->setGeometry(bevel);
    Bevel->setVisible(!bevel.isEmpty());
    Bevel->lower();

    const int cancelLeft = client.width() - kButtonGap - kButtonSize.width();
    CancelBtn->setGeometry(QRect(QPoint(cancelLeft, buttonsTop), kButtonSize));
    OkBtn->setGeometry(QRect(QPoint(cancelLeft - kButtonGap - kButtonSize.width(), buttonsTop), kButtonSize));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TSettingsDlg::ShowModal()
{
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    return exec() == QDialog::Accepted ? win::idOk : win::idCancel;
}

std::vector<QWidget*> TSettingsDlg::TabChain() const
{
    std::vector<QWidget*> chain;
    CollectFields(this, chain);
    std::erase_if(chain, [this](QWidget* w) { return w == OkBtn || w == CancelBtn; });
    chain.push_back(OkBtn);
    chain.push_back(CancelBtn);
    return chain;
}

void TSettingsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The fields are made after this base, so the order is set when they are all there. A
    // reused dialog starts again at the top, not where the last opening left the keyboard.
    const std::vector<QWidget*> chain = TabChain();
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    const auto first = std::find_if(chain.begin(), chain.end(), [this](QWidget* w) {
        return w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus);
    });
    if (first == chain.end())
        return;
    // The field shows it has the keyboard from the start, as after a Tab, not only once a key
    // has been pressed: a child should see where typing goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
    (*first)->setFocus(Qt::TabFocusReason);
    // What the field holds is there to be typed over.
    if (auto* edit = qobject_cast<QLineEdit*>(*first))
        edit->selectAll();
}
