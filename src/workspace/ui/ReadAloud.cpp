#include "ReadAloud.h"

#include "platform/speech/EspeakVoice.h"
#include "platform/win/MessageBox.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/MainControls.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/WindowChoices.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <QSlider>

#include <functional>

namespace {

constexpr const char* kReadAloudKey = "Speech/ReadAloud";
constexpr const char* kColorStripName = "Kolory pisaka";
constexpr const char* kWidthStripName = "Grubość pisaka";

// What a control says: its name (a button's hint without the key its tool tip adds), else its
// hint; a named slider says its value after it.
QString SpokenHint(const QWidget* control)
{
    const QString name = control->accessibleName();
    if (name.isEmpty())
        return control->toolTip();
    if (const auto* slider = qobject_cast<const QSlider*>(control))
        return name + " " + QString::number(slider->value());
    return name;
}

// Hands the hint of a control inside `area` to `say` when the pointer rests on it (the moment its
// tool tip would show) or the keyboard focus reaches it. It watches the whole application, so
// controls made later (the child's own buttons) are read as the first ones are. Lets every event
// through.
class THintReader : public QObject {
public:
    THintReader(QWidget* area, std::function<void(const QString&)> say, QObject* owner)
        : QObject(owner)
        , FArea(area)
        , FSay(std::move(say))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::FocusIn)
            if (const auto* control = qobject_cast<const QWidget*>(watched);
                control && FArea->isAncestorOf(control))
                if (const QString hint = SpokenHint(control); !hint.isEmpty())
                    FSay(hint);
        return false;
    }

private:
    QWidget* FArea;
    std::function<void(const QString&)> FSay;
};

}  // namespace

TReadAloud::TReadAloud(TMainControls& controls, QWidget* client)
    : FControls(controls)
{
    // The strips and sliders have no tool tip of their own (one would change how the window
    // behaves with reading off); their names are what they say.
    for (const TCommandEntry& row : kCommandTable)
        FControls.Command(row.Command).Track->setAccessibleName(QString::fromUtf8(row.Word));
    FControls.ColorImage->setAccessibleName(QString::fromUtf8(kColorStripName));
    FControls.WidthImage->setAccessibleName(QString::fromUtf8(kWidthStripName));

    new THintReader(
        client, [this](const QString& hint) { Say(hint); }, this);
    // The program's line the keyboard chooses, as the line's words.
    QListView* lines = FControls.ProgramPanel->Lines;
    connect(lines->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this, lines](const QModelIndex& now) {
            if (lines->hasFocus() && now.isValid())
                Say(now.data().toString());
        });

    connect(FControls.ReadAloudMenu, &QAction::triggered, this,
        [this] { WindowChoices().setValue(kReadAloudKey, FControls.ReadAloudMenu->isChecked()); });
    // Only this item has a tool tip of its own in the menu: the grey item says why there.
    FControls.OptionsMenu->setToolTipsVisible(true);
    win::setMessageBoxObserver(
        [this](const win::MessageBoxRequest& box) { Say(QString::fromStdString(box.text)); });
    UseVoice(std::make_unique<speech::EspeakVoice>());
}

TReadAloud::~TReadAloud()
{
    win::setMessageBoxObserver({});
}

void TReadAloud::UseVoice(std::unique_ptr<speech::Voice> voice)
{
    FVoice = std::move(voice);
    FVoice->onChange([this] { ShowVoice(FControls.ReadAloudMenu->isChecked()); });
    ShowVoice(false);
}

void TReadAloud::ShowVoice(bool wasOn)
{
    // The child's choice stays remembered while the voice cannot be heard, so reading comes back
    // on with the sound output.
    QAction* item = FControls.ReadAloudMenu;
    const bool available = FVoice->available();
    item->setEnabled(available);
    item->setChecked(available && WindowChoices().value(kReadAloudKey, false).toBool());
    const QString hint
        = available ? QString::fromUtf8(TControlTable::Entry(Control::ReadAloudMenu).Hint) : FVoice->whyNot();
    item->setStatusTip(hint);
    item->setToolTip(hint);
    if (wasOn && !available)
        win::messageBox(hint.toStdString(), TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
}

void TReadAloud::Say(const QString& text)
{
    if (FControls.ReadAloudMenu->isChecked())
        FVoice->say(text);
}

void TReadAloud::SayLine(const TAction& action)
{
    Say(TProgramTexts::Line(action));
}
