/*
 * Asks what to do with one row of a program and keeps the reply for the caller. The constructor
 * reads the row's editable fields from TProgramEdit and makes a slider and a number box for each,
 * tied so that they move together. The buttons that change something go through Choose, which
 * gathers the choice and the numbers and accepts the dialog; Cancel rejects it and leaves the
 * answer untouched. The program itself is never written here.
 */
#include "workspace/ui/LineEditDlg.h"

#include "platform/win/TrackBar.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/FocusMark.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kPicture = 24;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

// The last digit decides, except for 12 to 14 in any hundred. For 22 the digit is 2 and 22 is
// above 14, so the "few" form is taken; 13 and 112 also end in 2 to 4, but 13 and 12 fall inside
// the exception.
QString TLineEditDlg::EveryRepetitionText(int times)
{
    // 2, 3, 4, 22, 23, 24... "powtórzenia"; 5 to 21, 25... "powtórzeń".
    const bool few = times % 10 >= 2 && times % 10 <= 4 && (times % 100 < 12 || times % 100 > 14);
    return Utf8("Zmienisz wszystkie %1 %2.").arg(times).arg(Utf8(few ? "powtórzenia" : "powtórzeń"));
}

TLineEditDlg::TLineEditDlg(const TPageProgram& program, const TOutlineNode& row, QWidget* parent)
    : QDialog(parent)
{
    const bool repeat = row.IsRepeat();
    setWindowTitle(Utf8(repeat ? "Zmień powtórzenie" : "Zmień linię"));
    auto* layout = new QVBoxLayout(this);
    const QString words = TProgramOutline::Words(row, program.Actions);
    // First counts from 0 and the title from 1. The words are escaped because the bold tags make
    // the label read its text as HTML.
    auto* title = new QLabel(QString("<b>%1. %2</b>").arg(row.First + 1).arg(words.toHtmlEscaped()), this);
    title->setWordWrap(true);
    layout->addWidget(title);

    const std::vector<TEditField> fields = TProgramEdit::Fields(program, row);
    auto* grid = new QGridLayout;
    for (const TEditField& field : fields) {
        const int at = static_cast<int>(Tracks.size());
        auto* picture = new QLabel(this);
        picture->setPixmap(TProgramTexts::LinePicture(field.Line, kPicture));
        const TCommandEntry& command = CommandEntry(*TAction::CommandOf(field.Line.Kind));
        auto* word = new QLabel(Utf8(command.Word), this);
        auto* track = new win::TrackBar(this);
        auto* box = new QSpinBox(this);
        // The ranges come before the values: both controls start with a maximum of 99 and would
        // cut a larger value down to it.
        track->setRange(TProgramEdit::MinValue(field.Line), TProgramEdit::MaxValue(field.Line));
        box->setRange(TProgramEdit::MinValue(field.Line), TProgramEdit::MaxValue(field.Line));
        track->setTickInterval(command.Tick);
        track->setTickPosition(QSlider::TicksBelow);
        track->setMinimumWidth(200);
        track->setValue(field.Line.Value);
        box->setValue(field.Line.Value);
        // The two connections do not chase each other, because valueChanged is sent only when the
        // value really differs.
        connect(track, &QSlider::valueChanged, box, &QSpinBox::setValue);
        connect(box, &QSpinBox::valueChanged, track, &QSlider::setValue);
        grid->addWidget(picture, at, 0);
        grid->addWidget(word, at, 1);
        grid->addWidget(track, at, 2);
        grid->addWidget(box, at, 3);
        // Tracks and Boxes stay in the order of the fields, and Choose hands the values back in
        // that order.
        Tracks.push_back(track);
        Boxes.push_back(box);
    }
    layout->addLayout(grid);
    if (fields.empty())
        layout->addWidget(new QLabel(Utf8("Tę linię możesz usunąć albo przesunąć."), this));
    if (repeat) {
        Sentence = new QLabel(EveryRepetitionText(row.Times), this);
        Sentence->setWordWrap(true);
        layout->addWidget(Sentence);
    }

    DeleteBtn = new QPushButton(Utf8("Usuń"), this);
    UpBtn = new QPushButton(Utf8("W górę"), this);
    DownBtn = new QPushButton(Utf8("W dół"), this);
    OkBtn = new QPushButton(Utf8("OK"), this);
    CancelBtn = new QPushButton(Utf8("Anuluj"), this);
    // A row at the very start cannot go up, and one whose end is the program's end cannot go down.
    UpBtn->setEnabled(row.First > 0);
    DownBtn->setEnabled(row.End() < static_cast<int>(program.Actions.size()));
    OkBtn->setEnabled(!fields.empty());
    OkBtn->setDefault(!fields.empty());
    auto* moves = new QHBoxLayout;
    for (QPushButton* button : {DeleteBtn, UpBtn, DownBtn})
        moves->addWidget(button);
    moves->addStretch();
    auto* closes = new QHBoxLayout;
    closes->addStretch();
    closes->addWidget(OkBtn);
    closes->addWidget(CancelBtn);
    layout->addLayout(moves);
    layout->addLayout(closes);

    // Opened from the program panel, where the orange frame shows which control has the
    // keyboard: the same frame here, from the first slider on.
    new TFocusMark(this);

    connect(DeleteBtn, &QPushButton::clicked, this, [this] { Choose(TLineEditChoice::Delete); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { Choose(TLineEditChoice::Up); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { Choose(TLineEditChoice::Down); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { Choose(TLineEditChoice::Values); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The values are gathered for every choice, though it is OK that asks for them. The answer is
// complete before accept() closes the dialog, so a caller told of the closing can read it at once.
void TLineEditDlg::Choose(TLineEditChoice choice)
{
    FAnswer.Choice = choice;
    FAnswer.Values.clear();
    for (const QSpinBox* box : Boxes)
        FAnswer.Values.push_back(box->value());
    accept();
}
