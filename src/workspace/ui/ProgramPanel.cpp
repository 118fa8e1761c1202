#include "workspace/ui/ProgramPanel.h"

#include "platform/win/TrackBar.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/PixelFont.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

namespace {

// A line: its number, its glyph and its words, the words wrapping when they are long.
constexpr int kGlyph = 24;
constexpr int kPadding = 4;
constexpr int kNumberWidth = 30;  // "999."
constexpr int kGap = 6;
constexpr int kTextLeft = kPadding + kNumberWidth + kGap + kGlyph + kGap;
constexpr int kMinLineHeight = kGlyph + 2 * kPadding;
constexpr int kIndent = 14;  // per open repeat a row is inside
constexpr int kLinePixels = 14;
constexpr int kNumberPixels = 11;
constexpr int kTitlePixels = 16;
constexpr int kTitleHeight = 40;  // the tool bar's beside it

const QColor kInk(40, 40, 50);
const QColor kGreyInk(160, 160, 165);
const QColor kNumberInk(110, 110, 120);
const QColor kRunning(255, 226, 110);
const QColor kMarked(255, 200, 195);  // a line that made a challenge's drawing differ
const QColor kSelected(200, 222, 250);
const QColor kRepeatInk(60, 110, 180);

// Where a row's parts stand, from its left edge: the number, then, indented by its depth, the
// glyph (a repeat's triangle) and the words.
int GlyphLeft(int depth)
{
    return kPadding + kNumberWidth + kGap + depth * kIndent;
}
bool OnNumber(int x)
{
    return x < kPadding + kNumberWidth + kGap / 2;
}

// Slow to instant; position 1, the turtle's own speed, at start.
constexpr std::array<double, 5> kSpeeds{0.5, 1.0, 2.0, 4.0, TProgramPanel::kInstant};
constexpr std::array<const char*, 5> kSpeedNames{"wolno", "zwykła", "szybko", "bardzo szybko", "od razu"};
constexpr int kStartSpeed = 1;

}  // namespace

// The rows of the program's outline as a list model. Each row's words and height are worked out
// once, when it comes; its picture is drawn once per glyph and colour and shared.
class TProgramLines : public QAbstractListModel {
public:
    // A repeat's row is Closed or Open; an own button's line is Button, or ButtonOpen followed by
    // a Ran row for each line the button ran.
    enum class TRowKind { Line, Closed, Open, Button, ButtonOpen, Ran };

    explicit TProgramLines(QObject* parent)
        : QAbstractListModel(parent)
        , FFont(PixelFont(kLinePixels))
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(FRows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const TRow& row = FRows[static_cast<size_t>(index.row())];
        const bool grey = row.Node.First >= FCursor;
        switch (role) {
        case Qt::DisplayRole:
            return row.Text;
        case Qt::DecorationRole:
            if (row.Kind == TRowKind::Closed || row.Kind == TRowKind::Open)
                return {};
            return Picture(
                row.Kind == TRowKind::Ran ? RanLine(row) : FActions[static_cast<size_t>(row.Node.First)],
                grey);
        case Qt::ForegroundRole:
            return grey ? kGreyInk : kInk;
        case Qt::FontRole:
            return FFont;
        case Qt::SizeHintRole:
            return QSize(0, row.Height);
        case TProgramPanel::kGreyRole:
            return grey;
        case TProgramPanel::kRunningRole:
            return index.row() == RowOf(FRunning);
        case TProgramPanel::kMarkedRole:
            return std::ranges::any_of(FMarked, [&](int action) { return RowOf(action) == index.row(); });
        case TProgramPanel::kRepeatRole:
            return row.Kind == TRowKind::Closed || row.Kind == TRowKind::Open;
        case TProgramPanel::kButtonRole:
            return row.Kind == TRowKind::Button || row.Kind == TRowKind::ButtonOpen;
        case TProgramPanel::kOpenRole:
            return row.Kind == TRowKind::Open || row.Kind == TRowKind::ButtonOpen;
        case TProgramPanel::kDepthRole:
            return row.Depth;
        case TProgramPanel::kFirstRole:
            // A line a button ran has no number of its own: the program holds the button's line.
            return row.Kind == TRowKind::Ran ? -1 : row.Node.First;
        default:
            return {};
        }
    }

    // Whether lines came at the end.
    bool Show(std::span<const TAction> actions, int cursor)
    {
        const auto [differ, unused] = std::ranges::mismatch(FActions, actions);
        const int same = static_cast<int>(differ - FActions.begin());
        const bool added = static_cast<int>(actions.size()) > same;
        const bool changed = same < static_cast<int>(FActions.size()) || added;
        cursor = std::clamp(cursor, 0, static_cast<int>(actions.size()));
        if (changed || cursor != FCursor) {
            const std::vector<TAction> before = std::move(FActions);
            FActions.assign(actions.begin(), actions.end());
            FOutline = TProgramOutline::Outline(FActions, cursor);
            Rebuild(same, SameEnd(before));
        }
        SetCursor(cursor);
        if (FRunning >= static_cast<int>(FActions.size()))
            FRunning = -1;
        return added;
    }

    void Toggle(int row)
    {
        if (row < 0 || row >= rowCount() || !Opens(FRows[static_cast<size_t>(row)].Kind))
            return;
        const TOpenKey key = OpenKey(FRows[static_cast<size_t>(row)]);
        if (!FOpen.erase(key))
            FOpen.insert(key);
        const int all = static_cast<int>(FActions.size());
        Rebuild(all, 0);
    }

    void SetRunning(int action)
    {
        action = action >= 0 && action < static_cast<int>(FActions.size()) ? action : -1;
        if (action == FRunning)
            return;
        const int before = RowOf(FRunning);
        FRunning = action;
        for (int changed : {before, RowOf(action)})
            if (changed >= 0)
                emit dataChanged(index(changed), index(changed), {TProgramPanel::kRunningRole});
    }

    void Mark(std::span<const int> actions)
    {
        FMarked.assign(actions.begin(), actions.end());
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {TProgramPanel::kMarkedRole});
    }

    // The row that shows the action: its line, or the closed repeat holding it; -1 for none.
    int RowOf(int action) const
    {
        // The rows stand in the order of their first actions, every action shown by one line or
        // closed repeat: the last row starting at or before it.
        const auto after
            = std::ranges::upper_bound(FRows, action, {}, [](const TRow& r) { return r.Node.First; });
        if (action < 0 || after == FRows.begin())
            return -1;
        auto found = after - 1;
        // The lines a button ran share its line's action: the button's row shows it.
        while (found->Kind == TRowKind::Ran)
            --found;
        return found->Kind != TRowKind::Open && found->Node.End() > action
            ? static_cast<int>(found - FRows.begin())
            : -1;
    }

    // The words' room in a row; the heights follow.
    void SetTextWidth(int width)
    {
        width = std::max(1, width);
        if (width == FTextWidth)
            return;
        FTextWidth = width;
        if (FRows.empty())
            return;
        emit layoutAboutToBeChanged();
        for (TRow& row : FRows)
            row.Height = Height(row);
        emit layoutChanged();
    }

    int Cursor() const { return FCursor; }
    const TOutlineNode& Node(int row) const { return FRows[static_cast<size_t>(row)].Node; }
    TRowKind Kind(int row) const { return FRows[static_cast<size_t>(row)].Kind; }
    static bool Opens(TRowKind kind) { return kind != TRowKind::Line && kind != TRowKind::Ran; }
    // A button's line shows its triangle, then its picture: the words stand one picture further.
    static int ButtonShift(TRowKind kind)
    {
        return kind == TRowKind::Button || kind == TRowKind::ButtonOpen ? kGlyph + kGap : 0;
    }
    int Depth(int row) const { return FRows[static_cast<size_t>(row)].Depth; }

private:
    struct TRow {
        TRowKind Kind;
        TOutlineNode Node;  // a Ran row: its button's line
        int Depth;
        int Ran = -1;  // a Ran row: the index of its line in the button's
        QString Text{};
        int Height = 0;

        bool SameShape(const TRow& other) const
        {
            return Kind == other.Kind && Depth == other.Depth && Node == other.Node && Ran == other.Ran;
        }
    };
    // A repeat's first action and its body's length; a button's line and 0.
    using TOpenKey = std::pair<int, int>;

    static TOpenKey OpenKey(const TRow& row)
    {
        const bool button = row.Kind == TRowKind::Button || row.Kind == TRowKind::ButtonOpen;
        return {row.Node.First, button ? 0 : row.Node.Period};
    }

    const TAction& RanLine(const TRow& row) const
    {
        return (*FActions[static_cast<size_t>(row.Node.First)].Body)[static_cast<size_t>(row.Ran)];
    }
    // How many of the last actions are as they were, when no line came or went.
    int SameEnd(const std::vector<TAction>& before) const
    {
        if (before.size() != FActions.size())
            return static_cast<int>(FActions.size());
        const auto [differ, unused] = std::mismatch(before.rbegin(), before.rend(), FActions.rbegin());
        return static_cast<int>(FActions.size()) - static_cast<int>(differ - before.rbegin());
    }

    void Flatten(const std::vector<TOutlineNode>& nodes, int depth, std::vector<TRow>& rows) const
    {
        for (const TOutlineNode& node : nodes) {
            if (!node.IsRepeat()) {
                const TAction& action = FActions[static_cast<size_t>(node.First)];
                if (action.Kind != TActionKind::OwnButton || !action.Body) {
                    rows.push_back({TRowKind::Line, node, depth});
                    continue;
                }
                const bool open = FOpen.contains(TOpenKey{node.First, 0});
                rows.push_back({open ? TRowKind::ButtonOpen : TRowKind::Button, node, depth});
                if (open)
                    for (size_t i = 0; i < action.Body->size(); ++i)
                        rows.push_back({TRowKind::Ran, node, depth + 1, static_cast<int>(i)});
                continue;
            }
            const bool open = FOpen.contains(TOpenKey{node.First, node.Period});
            rows.push_back({open ? TRowKind::Open : TRowKind::Closed, node, depth});
            if (open)
                for (int k = 0; k < node.Times; ++k)
                    Flatten(TProgramOutline::Shifted(node, k * node.Period).Body, depth + 1, rows);
        }
    }

    // The rows made again from the outline; those of actions before `same`, and those of actions
    // from `sameFrom` on when the count stayed, are kept when their shape did.
    void Rebuild(int same, int sameFrom)
    {
        std::vector<TRow> rows;
        rows.reserve(FActions.size());
        Flatten(FOutline, 0, rows);
        // Keys of repeats and buttons no longer there are forgotten, so that one found later starts
        // closed.
        std::set<TOpenKey> open;
        for (const TRow& row : rows)
            if (row.Kind == TRowKind::Open || row.Kind == TRowKind::ButtonOpen)
                open.insert(OpenKey(row));
        FOpen = std::move(open);

        size_t head = 0;
        while (head < rows.size() && head < FRows.size() && FRows[head].Node.End() <= same
            && FRows[head].SameShape(rows[head]))
            ++head;
        size_t tail = 0;
        while (tail < rows.size() - head && tail < FRows.size() - head) {
            const TRow& old = FRows[FRows.size() - 1 - tail];
            if (old.Node.First < sameFrom || !old.SameShape(rows[rows.size() - 1 - tail]))
                break;
            ++tail;
        }
        const int oldEnd = static_cast<int>(FRows.size() - tail);
        if (oldEnd > static_cast<int>(head)) {
            beginRemoveRows({}, static_cast<int>(head), oldEnd - 1);
            FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(head), FRows.begin() + oldEnd);
            endRemoveRows();
        }
        const size_t newEnd = rows.size() - tail;
        if (newEnd > head) {
            for (size_t i = head; i < newEnd; ++i) {
                rows[i].Text = rows[i].Kind == TRowKind::Ran ? TProgramTexts::Line(RanLine(rows[i]))
                                                             : TProgramOutline::Words(rows[i].Node, FActions);
                rows[i].Height = Height(rows[i]);
            }
            beginInsertRows({}, static_cast<int>(head), static_cast<int>(newEnd) - 1);
            FRows.insert(FRows.begin() + static_cast<std::ptrdiff_t>(head),
                std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(head)),
                std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(newEnd)));
            endInsertRows();
        }
    }

    int Height(const TRow& row) const
    {
        const QFontMetrics metrics(FFont);
        const int width = std::max(1, FTextWidth - row.Depth * kIndent - ButtonShift(row.Kind));
        const int words
            = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, row.Text).height();
        return std::max(kMinLineHeight, words + kMinLineHeight - metrics.height());
    }

    void SetCursor(int cursor)
    {
        if (cursor == FCursor)
            return;
        const int low = std::min(cursor, FCursor);
        const int high = std::max(cursor, FCursor);
        FCursor = cursor;
        int first = -1, last = -1;
        for (int row = 0; row < rowCount(); ++row) {
            const int at = FRows[static_cast<size_t>(row)].Node.First;
            if (at >= low && at < high) {
                first = first < 0 ? row : first;
                last = row;
            }
        }
        if (first >= 0)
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

    std::vector<TAction> FActions;
    std::vector<TOutlineNode> FOutline;
    std::vector<TRow> FRows;
    std::set<TOpenKey> FOpen;
    int FCursor = 0;
    int FRunning = -1;  // an action
    std::vector<int> FMarked;  // actions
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
        if (option.state & QStyle::State_Selected)
            painter->fillRect(r, kSelected);
        if (index.data(TProgramPanel::kMarkedRole).toBool()) {
            painter->setPen(QPen(kMarked.darker(160), 2));
            painter->setBrush(kMarked);
            painter->drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
        }
        if (index.data(TProgramPanel::kRunningRole).toBool()) {
            painter->setPen(QPen(kRunning.darker(140), 1));
            painter->setBrush(kRunning);
            painter->drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
        }
        const QRect firstLine(r.left(), r.top() + kPadding, r.width(), kGlyph);
        const bool grey = index.data(TProgramPanel::kGreyRole).toBool();
        painter->setFont(PixelFont(kNumberPixels));
        painter->setPen(grey ? kGreyInk : kNumberInk);
        if (const int first = index.data(TProgramPanel::kFirstRole).toInt(); first >= 0)
            painter->drawText(QRect(r.left() + kPadding, firstLine.top(), kNumberWidth, kGlyph),
                Qt::AlignRight | Qt::AlignVCenter, QString("%1.").arg(first + 1));
        const int depth = index.data(TProgramPanel::kDepthRole).toInt();
        QRect glyph(r.left() + GlyphLeft(depth), firstLine.top(), kGlyph, kGlyph);
        const bool button = index.data(TProgramPanel::kButtonRole).toBool();
        if (index.data(TProgramPanel::kRepeatRole).toBool() || button)
            PaintTriangle(*painter, glyph, index.data(TProgramPanel::kOpenRole).toBool(), grey);
        if (button)
            glyph.translate(kGlyph + kGap, 0);
        if (!index.data(TProgramPanel::kRepeatRole).toBool())
            painter->drawPixmap(glyph.topLeft(), index.data(Qt::DecorationRole).value<QPixmap>());
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        const int lineHeight = QFontMetrics(font).height();
        painter->setFont(font);
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const int textTop = firstLine.top() + (kGlyph - lineHeight) / 2;
        const int textLeft = r.left() + kTextLeft + depth * kIndent + (button ? kGlyph + kGap : 0);
        painter->drawText(
            QRect(textLeft, textTop, r.left() + r.width() - textLeft - kPadding, r.bottom() - textTop),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width(), index.data(Qt::SizeHintRole).toSize().height());
    }

private:
    // A repeat's triangle: pointing right when closed, down when open.
    static void PaintTriangle(QPainter& painter, const QRect& box, bool open, bool grey)
    {
        const QPointF c = QRectF(box).center();
        const double h = kGlyph * 0.28;
        const QPolygonF shape = open
            ? QPolygonF({c + QPointF(-h, -h / 2), c + QPointF(h, -h / 2), c + QPointF(0, h)})
            : QPolygonF({c + QPointF(-h / 2, -h), c + QPointF(h, 0), c + QPointF(-h / 2, h)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(grey ? kGreyInk : kRepeatInk);
        painter.drawPolygon(shape);
    }
};

// Keeps the words' room in step with the list's width, and tells where the mouse was pressed
// and double-clicked, which the list's own signals do not.
class TViewportWatch : public QObject {
public:
    TViewportWatch(QWidget* viewport, TProgramLines* lines, std::function<void()> pressed,
        std::function<void(QPoint)> doubleClicked)
        : QObject(viewport)
        , FLines(lines)
        , FPressed(std::move(pressed))
        , FDoubleClicked(std::move(doubleClicked))
    {
        viewport->installEventFilter(this);
    }

    QPoint PressedAt() const { return FPressedAt; }
    Qt::KeyboardModifiers PressedWith() const { return FPressedWith; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FLines->SetTextWidth(static_cast<QWidget*>(watched)->width() - kTextLeft - kPadding);
        else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            FPressedAt = mouse->position().toPoint();
            FPressedWith = mouse->modifiers();
            FPressed();
        } else if (event->type() == QEvent::MouseButtonDblClick)
            FDoubleClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }

private:
    TProgramLines* FLines;
    std::function<void()> FPressed;
    std::function<void(QPoint)> FDoubleClicked;
    QPoint FPressedAt;
    Qt::KeyboardModifiers FPressedWith;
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
    // Tab reaches the lines, a click does not: after a click the arrows still walk the turtle.
    Lines->setFocusPolicy(Qt::TabFocus);
    Lines->installEventFilter(this);
    Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lines->verticalScrollBar()->setSingleStep(kMinLineHeight / 2);
    Lines->setMouseTracking(false);
    Lines->setCursor(Qt::PointingHandCursor);
    Lines->setToolTip(QString::fromUtf8("Kliknij linię, a kartka będzie taka jak zaraz po niej. "
                                        "Kliknij dwa razy numer linii, aby ją zmienić."));
    Lines->setStatusTip(Lines->toolTip());
    auto* watch = new TViewportWatch(
        Lines->viewport(), FLines, [this] { FSwallowClick = false; },
        [this](QPoint at) { RowDoubleClicked(at); });
    connect(Lines, &QListView::clicked, this, [this, watch](const QModelIndex& index) {
        RowClicked(index.row(), watch->PressedAt(), watch->PressedWith());
    });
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
    FContent = content;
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
    else if (const int row = FLines->RowOf(FLines->Cursor() - 1); FLines->Cursor() != before && row >= 0)
        Lines->scrollTo(FLines->index(row));
    // The page went elsewhere since the click: a selection then has nothing to take back.
    if (FClickMoved && FLines->Cursor() != FClickMoved->second)
        FClickMoved.reset();
    UpdateButtons();
}

void TProgramPanel::MarkLines(std::span<const int> indices)
{
    FLines->Mark(indices);
}

void TProgramPanel::SetRunning(int index)
{
    FLines->SetRunning(index);
    if (const int row = FLines->RowOf(index); row >= 0)
        Lines->scrollTo(FLines->index(row));
}

void TProgramPanel::ToggleRepeat(int row)
{
    FLines->Toggle(row);
    UpdateButtons();
}

std::optional<std::pair<int, int>> TProgramPanel::SelectedLines() const
{
    std::vector<std::pair<int, int>> spans;
    for (const QModelIndex& index : Lines->selectionModel()->selectedIndexes()) {
        const TOutlineNode& node = FLines->Node(index.row());
        spans.emplace_back(node.First, node.End());
    }
    if (spans.empty())
        return std::nullopt;
    std::ranges::sort(spans);
    int end = spans.front().second;
    for (const auto& [first, last] : spans) {
        if (first > end)
            return std::nullopt;
        end = std::max(end, last);
    }
    return std::pair{spans.front().first, end - spans.front().first};
}

void TProgramPanel::RowClicked(int row, QPoint at, Qt::KeyboardModifiers held)
{
    if (FSwallowClick) {
        FSwallowClick = false;
        return;
    }
    const int depth = FLines->Depth(row);
    const int glyph = Lines->visualRect(FLines->index(row)).left() + GlyphLeft(depth);
    if (TProgramLines::Opens(FLines->Kind(row)) && at.x() >= glyph && at.x() < glyph + kGlyph) {
        ToggleRepeat(row);
        return;
    }
    // Shift or Ctrl selects lines (for "Zrób przycisk") and leaves the page where it is in time:
    // where the plain click the selection began with moved it, it goes back. A press after the
    // selection then drops nothing.
    if (held & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (FClickMoved && FLines->Cursor() == FClickMoved->second)
            emit LineClicked(FClickMoved->first);
        FClickMoved.reset();
        return;
    }
    const TOutlineNode node = FLines->Node(row);
    FClickMoved = std::pair{FLines->Cursor(), node.End()};
    GoAfter(node);
}

void TProgramPanel::ChooseShownLine()
{
    if (FLines->rowCount() == 0)
        return;
    // The keyboard's place: where it was, else the last line in force, which the list shows.
    QModelIndex chosen = Lines->currentIndex();
    if (!chosen.isValid())
        chosen = FLines->index(std::max(0, FLines->RowOf(FLines->Cursor() - 1)));
    // Lines selected before stay selected.
    QItemSelectionModel* selection = Lines->selectionModel();
    selection->setCurrentIndex(chosen,
        selection->isSelected(chosen) ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    Lines->scrollTo(chosen);
}

void TProgramPanel::GoAfter(const TOutlineNode& node)
{
    FClicked = node;
    // A repeat's row goes to the page after its last line, a line a button ran to the page after
    // the button's.
    emit LineClicked(node.End());
}

void TProgramPanel::AskEdit(const TOutlineNode& node)
{
    // Posted: the dialog it opens must not run inside the list's mouse or key handling.
    QMetaObject::invokeMethod(
        this, [this, node] { emit EditAsked(node); }, Qt::QueuedConnection);
}

bool TProgramPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Tab came to the lines: the first arrow goes from a line the child sees chosen.
    if (watched == Lines && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            ChooseShownLine();
    }
    if (watched != Lines || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int row = Lines->currentIndex().row();
    if (key->modifiers() & ~Qt::KeypadModifier || row < 0)
        return false;
    const TProgramLines::TRowKind kind = FLines->Kind(row);
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const bool open
            = kind == TProgramLines::TRowKind::Open || kind == TProgramLines::TRowKind::ButtonOpen;
        if (TProgramLines::Opens(kind) && open == (key->key() == Qt::Key_Left)) {
            ToggleRepeat(row);
            // The row was built again: it keeps the keyboard's place.
            Lines->setCurrentIndex(FLines->index(row));
        }
        return true;
    }
    case Qt::Key_Space: {
        // As a click on the row's words. The rows may be built again around the new cursor; the
        // keyboard's place stays on the row, or else on the row now showing its last line.
        const TOutlineNode node = FLines->Node(row);
        GoAfter(node);
        const bool kept = row < FLines->rowCount() && FLines->Node(row) == node;
        if (const int place = kept ? row : FLines->RowOf(node.End() - 1); place >= 0)
            Lines->setCurrentIndex(FLines->index(place));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As a double click on the row's number; the lines a button ran have none.
        if (kind != TProgramLines::TRowKind::Ran)
            AskEdit(FLines->Node(row));
        return true;
    default:
        return false;
    }
}

void TProgramPanel::RowDoubleClicked(QPoint at)
{
    // The release that ends the double click is no click of its own.
    FSwallowClick = true;
    if (!FClicked || !OnNumber(at.x() - Lines->viewport()->rect().left()))
        return;
    AskEdit(*FClicked);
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

void TProgramPanel::ShowAboveLines(QWidget* view)
{
    if (view == FAboveLines)
        return;
    if (FAboveLines) {
        FContent->removeWidget(FAboveLines);
        FAboveLines->hide();
    }
    FAboveLines = view;
    if (view) {
        view->setParent(this);
        FContent->insertWidget(1, view);
        view->show();
    }
}

void TProgramPanel::ShowInPlaceOfLines(QWidget* view)
{
    QWidget* shown = FInPlaceOfLines ? FInPlaceOfLines : Lines;
    QWidget* next = view ? view : Lines;
    if (next == shown)
        return;
    layout()->replaceWidget(shown, next);
    shown->hide();
    next->show();
    FInPlaceOfLines = view;
}
