#include "MainControls.h"

#include "platform/win/TrackBar.h"
#include "scene3d/DXViewport.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/turtle/WorkspaceTexts.h"

#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

constexpr int kButton = 25;
constexpr int kGlyph = 21;

QToolButton* speedButton(QWidget* parent, int left, int top, const char* hint, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(left, top, kButton, kButton);
    button->setToolTip(QString::fromUtf8(hint));
    button->setStatusTip(button->toolTip());
    button->setIcon(icon);
    button->setIconSize(QSize(kGlyph, kGlyph));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QSlider* trackBar(QWidget* parent, int left, int top, int maximum, int position, int tick)
{
    auto* slider = new win::TrackBar(parent);
    slider->setGeometry(left, top, 157, 41);
    slider->setRange(0, maximum);
    slider->setValue(position);
    slider->setTickInterval(tick);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QLabel* label(QWidget* parent, const QRect& geometry, const char* text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QLabel* picture(QWidget* parent, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

void TMainControls::Build(QWidget* client, QMenuBar* menu)
{
    MainToolBar = new QToolBar(client);
    MainToolBar->setGeometry(0, 0, 625, 40);
    MainToolBar->setIconSize(QSize(24, 24));
    MainToolBar->setMovable(false);
    MainToolBar->setContentsMargins(4, 1, 4, 1);
    HelpBtn = MainToolBar->addAction(TGlyphs::Icon(Glyph::Help, 24), QString());
    HelpBtn->setToolTip("Co to jest?");
    HelpBtn->setStatusTip(HelpBtn->toolTip());
    TutorBtn = MainToolBar->addAction(TGlyphs::Icon(Glyph::Teacher, 24), QString());
    TutorBtn->setToolTip("Nauczyciel");
    TutorBtn->setStatusTip(TutorBtn->toolTip());
    MainToolBar->addSeparator();
    ToolButton7 = MainToolBar->addAction(TGlyphs::Icon(Glyph::Exit, 24), QString());
    ToolButton7->setToolTip("Koniec");
    ToolButton7->setStatusTip(ToolButton7->toolTip());

    DXViewport = new TDXViewport(client);
    DXViewport->setGeometry(220, 48, 400, 300);

    ForwardBtn = speedButton(client, 8, 48, "Naprzód", TGlyphs::Icon(Glyph::Forward, kGlyph));
    ForwardTrack = trackBar(client, 36, 48, 100, 100, 10);
    ForwardLabel = label(client, QRect(184, 56, 25, 13), "100", Qt::AlignRight);
    BackwardBtn = speedButton(client, 8, 84, "Do tyłu", TGlyphs::Icon(Glyph::Backward, kGlyph));
    BackwardTrack = trackBar(client, 36, 84, 100, 100, 10);
    BackwardLabel = label(client, QRect(184, 92, 25, 13), "100", Qt::AlignRight);
    RightBtn = speedButton(client, 8, 120, "W prawo", TGlyphs::Icon(Glyph::Right, kGlyph));
    RightTrack = trackBar(client, 36, 120, 90, 90, 15);
    RightLabel = label(client, QRect(184, 128, 25, 13), "90", Qt::AlignRight);
    LeftBtn = speedButton(client, 8, 156, "W lewo", TGlyphs::Icon(Glyph::Left, kGlyph));
    LeftTrack = trackBar(client, 36, 156, 90, 90, 15);
    LeftLabel = label(client, QRect(184, 164, 25, 13), "90", Qt::AlignRight);
    CircleBtn = speedButton(client, 8, 192, "Okrąg", TGlyphs::Icon(Glyph::Circle, kGlyph));
    CircleTrack = trackBar(client, 36, 192, 100, 50, 10);
    CircleLabel = label(client, QRect(184, 200, 25, 13), "50", Qt::AlignRight);
    SquareBtn = speedButton(client, 8, 228, "Kwadrat", TGlyphs::Icon(Glyph::Square, kGlyph));
    SquareTrack = trackBar(client, 36, 228, 100, 50, 10);
    SquareLabel = label(client, QRect(184, 236, 25, 13), "50", Qt::AlignRight);

    ColorImage = picture(client, QRect(16, 272, 130, 26));
    SelColorImage = picture(client, QRect(160, 272, 18, 14));
    SelColorLabel = label(client, QRect(184, 272, 25, 13), "?");
    SelBGColorImage = picture(client, QRect(160, 286, 18, 14));
    SelBGColorLabel = label(client, QRect(184, 286, 25, 13), "?");
    WidthImage = picture(client, QRect(16, 304, 130, 26));
    SelWidthImage = picture(client, QRect(160, 304, 18, 26));
    SelWidthLabel = label(client, QRect(184, 312, 25, 13), "?");
    for (QLabel* strip : {ColorImage, WidthImage})
        strip->setCursor(Qt::PointingHandCursor);

    PenBtn
        = speedButton(client, 8, 344, "Podnies/Opuśc", TGlyphs::Toggle(Glyph::PenUp, Glyph::PenDown, kGlyph));
    PenBtn->setCheckable(true);
    PenBtn->setChecked(true);
    FillBtn = speedButton(client, 48, 344, "Wypełnij", TGlyphs::Icon(Glyph::Fill, kGlyph));
    ShowBtn = speedButton(client, 80, 344, "Postać", TGlyphs::Toggle(Glyph::Hidden, Glyph::Shown, kGlyph));
    ShowBtn->setCheckable(true);
    ShowBtn->setChecked(true);
    ClearBtn = speedButton(client, 112, 344, "Wyczyść", TGlyphs::Icon(Glyph::Clear, kGlyph));
    HomeBtn = speedButton(client, 144, 344, "Wróć", TGlyphs::Icon(Glyph::Home, kGlyph));
    ShapeBtn = speedButton(client, 8, 376, "Postać", TGlyphs::Icon(Glyph::Shape, kGlyph));
    NewPageBtn = speedButton(client, 48, 376, "Dodaj stronę", TGlyphs::Icon(Glyph::NewPage, kGlyph));
    DelPageBtn = speedButton(client, 80, 376, "Usuń stronę", TGlyphs::Icon(Glyph::DeletePage, kGlyph));
    PrevPageBtn
        = speedButton(client, 112, 376, "Poprzednia strona", TGlyphs::Icon(Glyph::PreviousPage, kGlyph));
    NextPageBtn = speedButton(client, 144, 376, "Następna strona", TGlyphs::Icon(Glyph::NextPage, kGlyph));

    Label1 = label(client, QRect(224, 360, 400, 13), "Lewy przycisk myszy w polu żółwia obraca kamerę.");
    Label2 = label(client, QRect(224, 376, 400, 13), "Prawy przycisk myszy w polu żółwia odsuwa kamerę.");

    MainStatusBar = new QStatusBar(client);
    MainStatusBar->setGeometry(0, 407, 625, 19);
    MainStatusBar->setSizeGripEnabled(false);
    const int widths[5] = {320, 50, 70, 70, 60};
    const TStatusPanels initial = TWorkspaceTexts::InitialPanels();
    const QString texts[5] = {"", initial.Page, initial.X, initial.Y, initial.Heading};
    for (int i = 0; i < 5; ++i) {
        StatusPanels[i] = new QLabel(texts[i]);
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        MainStatusBar->addWidget(StatusPanels[i]);
    }

    BuildMenu(menu);
}

void TMainControls::BuildMenu(QMenuBar* menu)
{
    // The hints are status tips: the window shows them in the status bar's first panel.
    const auto top = [menu](const char* caption, const char* hint) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
        sub->menuAction()->setStatusTip(QString::fromUtf8(hint));
        return sub;
    };
    const auto item = [](QMenu* parent, const char* caption, const char* hint, bool enabled = true,
                          std::optional<Glyph> image = std::nullopt) {
        QAction* action = parent->addAction(QString::fromUtf8(caption));
        action->setStatusTip(QString::fromUtf8(hint));
        action->setEnabled(enabled);
        if (image)
            action->setIcon(TGlyphs::Icon(*image, 16));
        return action;
    };
    SheetMenu = top("&Zeszyt", "Tworzenie, otweiranie, zahpisywanie, drukowanie zeszytu");
    NewMenu = item(SheetMenu, "&Nowy", "Nowy, pusty zeszyt");
    NewMenu->setShortcut(QKeySequence::New);
    OpenMenu = item(SheetMenu, "&Otwórz…", "Otwarcie zapisanego zeszytu");
    OpenMenu->setShortcut(QKeySequence::Open);
    SaveMenu = item(SheetMenu, "&Zapisz", "Zapisanie zeszytu");
    SaveMenu->setShortcut(QKeySequence::Save);
    SaveAsMenu = item(SheetMenu, "Zapisz &jako…", "Zapisanie zeszytu pod nową nazwą");
    SheetMenu->addSeparator();
    PrintMenu = item(SheetMenu, "&Drukuj…", "Drukowanie stron zeszytu");
    PrintMenu->setShortcut(QKeySequence::Print);
    ExportMenu = item(SheetMenu, "&Eksportuj kartkę…", "Zapisanie stron zeszytu jako obrazków");
    SheetMenu->addSeparator();
    ExitMenu = item(SheetMenu, "&Koniec", "Zakończ działanie programu", true, Glyph::Exit);

    EditMenu = top("&Edycja", "Edycja");
    UndoMenu = item(EditMenu, "&Cofnij", "Cofni ostatnią operacje", false);
    UndoMenu->setShortcut(QKeySequence::Undo);
    EditMenu->addSeparator();
    SetBGMenu = item(EditMenu, "&Umieść tło", "Umieszcza nowe tło");

    OptionsMenu = top("&Opcje", "Opcje programu");
    PenMenu = item(OptionsMenu, "&Pisak", "Zmiana ustawień pisaka");
    PosMenu = item(OptionsMenu, "Żół&w", "Zmiana ustawień żółwia");
    ScreenMenu = item(OptionsMenu, "&Ekran", "Ustawienia ekranu");
    OptionsMenu->addSeparator();
    DisplayMenu = item(OptionsMenu, "&Wyświetlanie", "Ustaienia wyświetlania", false);

    HelpMenu = top("Pomo&c", "Pomoc i opis lekcji");
    ContHelpMenu = item(HelpMenu, "&Wprowadzenie", "Podstawowe informacjie o programie", true, Glyph::Help);
    HelpMenu->addSeparator();
    TutorMenu
        = item(HelpMenu, "&Nauczyciel", "Wyswietlenie informacji z opisem przykładów", true, Glyph::Teacher);
    HelpMenu->addSeparator();
    AboutMenu = item(HelpMenu, "&O programie", "Wyświetlenie informacji o programie");
}
