#include "workspace/ui/ProgramPanel.h"

#include "platform/win/TrackBar.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/PixelFont.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// A line: its number, its glyph and its words, the words wrapping when they are long.
constexpr int kGlyph = 24;
constexpr int kPadding = 4;
constexpr int kNumberWidth = 30;  // "999."
constexpr int kGap = 6;
constexpr int kTextLeft = kPadding + kNumberWidth + kGap + kGlyph + kGap;
constexpr int kMinLineHeight = kGlyph + 2 * kPadding;
constexpr int kLinePixels = 14;
constexpr int kNumberPixels = 11;
constexpr int kTitlePixels = 16;
constexpr int kTitleHeight = 40;  // the tool bar's beside it

const QColor kInk(40, 40, 50);
const QColor kGreyInk(160, 160, 165);
const QColor kNumberInk(110, 110, 120);
const QColor kRunning(255, 226, 110);

// Slow to instant; position 1, the turtle's own speed, at start.
constexpr std::array<double, 5> kSpeeds{0.5, 1.0, 2.0, 4.0, TProgramPanel::kInstant};
constexpr std::array<const char*, 5> kSpeedNames{"wolno", "zwykła", "szybko", "bardzo szybko", "od razu"};
constexpr int kStartSpeed = 1;

}  // namespace

// The lines as a list model. Each line's words and height are worked out once, when it comes;
// its picture is drawn once per glyph and colour and shared.
class TProgramLines : public QAbstractListModel {
public:
    explicit TProgramLines(QObject* parent)
        : QAbstractListModel(parent)
        , FFont(PixelFont(kLinePixels))
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(FLines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const TLine& line = FLines[static_cast<size_t>(index.row())];
        const bool grey = index.row() >= FCursor;
        switch (role) {
        case Qt::DisplayRole:
            return line.Text;
        case Qt::DecorationRole:
            return Picture(line.Action, grey);
        case Qt::ForegroundRole:
            return grey ? kGreyInk : kInk;
        case Qt::FontRole:
            return FFont;
        case Qt::SizeHintRole:
            return QSize(0, line.Height);
        case TProgramPanel::kGreyRole:
            return grey;
        case TProgramPanel::kRunningRole:
            return index.row() == FRunning;
        default:
            return {};
        }
    }

    // Whether lines came at the end.
    bool Show(std::span<const TAction> actions, int cursor)
    {
        size_t same = 0;
        const size_t common = std::min(FLines.size(), actions.size());
        while (same < common && FLines[same].Action == actions[same])
            ++same;
        if (same < FLines.size()) {
            beginRemoveRows({}, static_cast<int>(same), rowCount() - 1);
            FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(same), FLines.end());
            endRemoveRows();
        }
        const bool added = actions.size() > same;
        if (added) {
            beginInsertRows({}, static_cast<int>(same), static_cast<int>(actions.size()) - 1);
            for (size_t i = same; i < actions.size(); ++i)
                FLines.push_back(MakeLine(actions[i]));
            endInsertRows();
        }
        if (FRunning >= rowCount())
            FRunning = -1;
        SetCursor(std::clamp(cursor, 0, rowCount()));
        return added;
    }

    void SetRunning(int row)
    {
        row = row >= 0 && row < rowCount() ? row : -1;
        if (row == FRunning)
            return;
        const int before = FRunning;
        FRunning = row;
        for (int changed : {before, row})
            if (changed >= 0)
                emit dataChanged(index(changed), index(changed), {TProgramPanel::kRunningRole});
    }

    // The words' room in a line; the heights follow.
    void SetTextWidth(int width)
    {
        width = std::max(1, width);
        if (width == FTextWidth)
            return;
        FTextWidth = width;
        if (FLines.empty())
            return;
        emit layoutAboutToBeChanged();
        for (TLine& line : FLines)
            line.Height = Height(line.Text);
        emit layoutChanged();
    }

    int Cursor() const { return FCursor; }

private:
    struct TLine {
        TAction Action;
        QString Text;
        int Height;
    };

    TLine MakeLine(const TAction& action) const
    {
        TLine line{action, TProgramTexts::Line(action), 0};
        line.Height = Height(line.Text);
        return line;
    }

    int Height(const QString& text) const
    {
        const QFontMetrics metrics(FFont);
        const int words
            = metrics.boundingRect(QRect(0, 0, FTextWidth, 10000), Qt::TextWordWrap, text).height();
        return std::max(kMinLineHeight, words + kMinLineHeight - metrics.height());
    }

    void SetCursor(int cursor)
    {
        if (cursor == FCursor)
            return;
        const int first = std::min(cursor, FCursor);
        const int last = std::min(std::max(cursor, FCursor), rowCount()) - 1;
        FCursor = cursor;
        if (first <= last)
            emit dataChanged(index(first), index(last),
                {Qt::DecorationRole, Qt::ForegroundRole, TProgramPanel::kGreyRole});
    }

    QPixmap Picture(const TAction& action, bool grey) const
    {
        const QColor tint = TProgramTexts::LineTint(action);
        const QString key = QString("%1/%2/%3")
                                .arg(static_cast<int>(TProgramTexts::LineGlyph(action)))
                                .arg(tint.isValid() ? tint.rgba() : 0u)
                                .arg(grey);
        auto found = FPictures.constFind(key);
        if (found != FPictures.constEnd())
            return *found;
        QPixmap picture = TProgramTexts::LinePicture(action, kGlyph);
        if (grey) {
            // Faded rather than grey, so that a colour's line still tells its colour.
            QPixmap faded(picture.size());
            faded.fill(Qt::transparent);
            QPainter painter(&faded);
            painter.setOpacity(0.3);
            painter.drawPixmap(0, 0, picture);
            painter.end();
            picture = faded;
        }
        FPictures.insert(key, picture);
        return picture;
    }

    std::vector<TLine> FLines;
    int FCursor = 0;
    int FRunning = -1;
    QFont FFont;
    int FTextWidth = TProgramPanel::kWidth - kTextLeft - 40;
    mutable QHash<QString, QPixmap> FPictures;
};

namespace {

// Paints a line: the number right-aligned in its column, the glyph, the words; the running
// line on a yellow band.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        if (option.state & QStyle::State_Selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(option.palette.highlight().color().lighter(170));
            painter->drawRect(r);
        }
        if (index.data(TProgramPanel::kRunningRole).toBool()) {
            painter->setPen(QPen(kRunning.darker(140), 1));
            painter->setBrush(kRunning);
            painter->drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
        }
        const QRect firstLine(r.left(), r.top() + kPadding, r.width(), kGlyph);
        painter->setFont(PixelFont(kNumberPixels));
        painter->setPen(index.data(TProgramPanel::kGreyRole).toBool() ? kGreyInk : kNumberInk);
        painter->drawText(QRect(r.left() + kPadding, firstLine.top(), kNumberWidth, kGlyph),
            Qt::AlignRight | Qt::AlignVCenter, QString("%1.").arg(index.row() + 1));
        painter->drawPixmap(r.left() + kPadding + kNumberWidth + kGap, firstLine.top(),
            index.data(Qt::DecorationRole).value<QPixmap>());
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        const int lineHeight = QFontMetrics(font).height();
        painter->setFont(font);
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const int textTop = firstLine.top() + (kGlyph - lineHeight) / 2;
        painter->drawText(
            QRect(r.left() + kTextLeft, textTop, r.width() - kTextLeft - kPadding, r.bottom() - textTop),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width(), index.data(Qt::SizeHintRole).toSize().height());
    }
};

// Keeps the words' room in step with the list's width.
class TWidthWatch : public QObject {
public:
    TWidthWatch(QWidget* viewport, TProgramLines* lines)
        : QObject(viewport)
        , FLines(lines)
    {
        viewport->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FLines->SetTextWidth(static_cast<QWidget*>(watched)->width() - kTextLeft - kPadding);
        return false;
    }

private:
    TProgramLines* FLines;
};

QToolButton* PanelButton(QWidget* parent, Control id)
{
    const TControlEntry& entry = TControlTable::Entry(id);
    auto* button = new QToolButton(parent);
    button->setText(TControlTable::PlainCaption(entry));
    button->setToolTip(QString::fromUtf8(entry.Hint));
    button->setStatusTip(button->toolTip());
    button->setIcon(TGlyphs::Icon(*entry.Image, kGlyph));
    button->setIconSize(QSize(kGlyph, kGlyph));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(76, 50);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TProgramPanel::TProgramPanel(QWidget* parent)
    : QFrame(parent)
    , FLines(new TProgramLines(this))
{
    setFrameShape(QFrame::NoFrame);
    setFixedWidth(kWidth);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* titleIcon = new QLabel(this);
    titleIcon->setPixmap(TGlyphs::Pixmap(Glyph::Program, kGlyph));
    Title = new QLabel(QString::fromUtf8("Program"), this);
    Title->setFont(PixelFont(kTitlePixels, true));

    Lines = new QListView(this);
    Lines->setModel(FLines);
    Lines->setItemDelegate(new TLineDelegate(Lines));
    Lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lines->setFocusPolicy(Qt::NoFocus);
    Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lines->verticalScrollBar()->setSingleStep(kMinLineHeight / 2);
    Lines->setMouseTracking(false);
    Lines->setCursor(Qt::PointingHandCursor);
    Lines->setToolTip(QString::fromUtf8("Kliknij linię, a kartka będzie taka jak zaraz po niej"));
    Lines->setStatusTip(Lines->toolTip());
    new TWidthWatch(Lines->viewport(), FLines);
    connect(Lines, &QListView::clicked, this,
        [this](const QModelIndex& index) { emit LineClicked(index.row() + 1); });

    connect(Lines->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &TProgramPanel::SelectionChanged);

    PlayBtn = PanelButton(this, Control::PlayBtn);
    StepBtn = PanelButton(this, Control::StepBtn);
    StopBtn = PanelButton(this, Control::StopBtn);
    connect(PlayBtn, &QToolButton::clicked, this, &TProgramPanel::PlayClicked);
    connect(StepBtn, &QToolButton::clicked, this, &TProgramPanel::StepClicked);
    connect(StopBtn, &QToolButton::clicked, this, &TProgramPanel::StopClicked);

    SpeedLabel = new QLabel(this);
    SpeedTrack = new win::TrackBar(this);
    SpeedTrack->setRange(0, static_cast<int>(kSpeeds.size()) - 1);
    SpeedTrack->setValue(kStartSpeed);
    SpeedTrack->setPageStep(1);
    SpeedTrack->setTickInterval(1);
    SpeedTrack->setTickPosition(QSlider::TicksBelow);
    SpeedTrack->setToolTip(QString::fromUtf8("Jak szybko żółw odtwarza program: od wolno do od razu"));
    SpeedTrack->setStatusTip(SpeedTrack->toolTip());
    connect(SpeedTrack, &QSlider::valueChanged, this, [this] {
        ShowSpeed();
        emit SpeedChanged();
    });

    auto* title = new QHBoxLayout;
    title->setContentsMargins(2, 0, 0, 0);
    title->setSpacing(6);
    title->addWidget(titleIcon);
    title->addWidget(Title, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QToolButton* button : {PlayBtn, StepBtn, StopBtn})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* content = new QVBoxLayout;
    content->setContentsMargins(6, 0, 8, 6);
    content->setSpacing(6);
    auto* titleBox = new QWidget(this);
    titleBox->setFixedHeight(kTitleHeight);
    titleBox->setLayout(title);
    content->addWidget(titleBox);
    content->addWidget(Lines, 1);
    content->addLayout(buttons);
    content->addWidget(SpeedLabel);
    content->addWidget(SpeedTrack);
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(separator);
    whole->addLayout(content, 1);

    ShowSpeed();
    UpdateButtons();
}

void TProgramPanel::ShowProgram(std::span<const TAction> actions, int cursor)
{
    const int before = FLines->Cursor();
    if (FLines->Show(actions, cursor))
        Lines->scrollToBottom();
    else if (FLines->Cursor() != before && FLines->Cursor() > 0)
        Lines->scrollTo(FLines->index(FLines->Cursor() - 1));
    UpdateButtons();
}

void TProgramPanel::SetRunning(int index)
{
    FLines->SetRunning(index);
    if (index >= 0 && index < FLines->rowCount())
        Lines->scrollTo(FLines->index(index));
}

void TProgramPanel::SetPlaying(bool playing)
{
    FPlaying = playing;
    UpdateButtons();
}

double TProgramPanel::Speed() const
{
    return kSpeeds[static_cast<size_t>(SpeedTrack->value())];
}

void TProgramPanel::UpdateButtons()
{
    const bool lines = FLines->rowCount() > 0;
    PlayBtn->setEnabled(lines && !FPlaying);
    StepBtn->setEnabled(lines);
    StopBtn->setEnabled(FPlaying);
}

void TProgramPanel::ShowSpeed()
{
    SpeedLabel->setText(QString::fromUtf8("Szybkość: <b>%1</b>")
                            .arg(QString::fromUtf8(kSpeedNames[static_cast<size_t>(SpeedTrack->value())])));
}

std::optional<std::pair<int, int>> TProgramPanel::SelectedLines() const
{
    QList<int> rows;
    for (const QModelIndex& index : Lines->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.isEmpty())
        return std::nullopt;
    std::sort(rows.begin(), rows.end());
    if (rows.back() - rows.front() + 1 != rows.size())
        return std::nullopt;
    return std::pair(rows.front(), static_cast<int>(rows.size()));
}
