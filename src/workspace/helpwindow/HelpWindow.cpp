#include "workspace/helpwindow/HelpWindow.h"

#include "platform/files/DataPaths.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/helpwindow/HelpBrowser.h"

#include <QAction>
#include <QFont>
#include <QShortcut>
#include <QToolBar>
#include <QUrl>

namespace {

QString& HelpFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* owner)
    : QMainWindow(nullptr)
    , Browser(new THelpBrowser(this))
{
    // Owned without being a Qt child: the workspace disables its window while the turtle walks,
    // and Qt would grey out and block a child window with it, so the help could not be read
    // during a lesson. Nor does an open help window keep the program from ending.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Pomoc – Oze 3D");
    setWindowIcon(TGlyphs::Icon(Glyph::Help, 32));
    resize(860, 720);
    setCentralWidget(Browser);

    auto* bar = addToolBar("Nawigacja");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont font = bar->font();
    font.setPointSize(font.pointSize() + 3);
    bar->setFont(font);
    BackBtn = bar->addAction(TGlyphs::Icon(Glyph::PreviousPage, 32), "Wstecz");
    ForwardBtn = bar->addAction(TGlyphs::Icon(Glyph::NextPage, 32), "Dalej");
    ContentsBtn = bar->addAction(TGlyphs::Icon(Glyph::Home, 32), "Spis treści");
    BackBtn->setShortcut(QKeySequence::Back);
    ForwardBtn->setShortcut(QKeySequence::Forward);
    BackBtn->setEnabled(false);
    ForwardBtn->setEnabled(false);

    // Esc puts the help away as it closes a dialog, back to the turtle.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    connect(BackBtn, &QAction::triggered, Browser, &QTextBrowser::backward);
    connect(ForwardBtn, &QAction::triggered, Browser, &QTextBrowser::forward);
    connect(ContentsBtn, &QAction::triggered, this, [this] { ShowContents(FDocument); });
    connect(Browser, &THelpBrowser::LessonAsked, this, &THelpWindow::LessonAsked);
    connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QAction::setEnabled);
}

void THelpWindow::ShowContents(const QString& document)
{
    const QUrl contents = QUrl::fromLocalFile(DocumentPath(document));
    const bool otherDocument = document != FDocument;
    FDocument = document;
    Browser->SetDocumentName(document);
    // The same page again is read anew: the document may have been installed in the meantime.
    if (Browser->source() == contents)
        Browser->reload();
    else
        Browser->setSource(contents);
    // Only now, so that the new contents page is the one entry left.
    if (otherDocument)
        Browser->clearHistory();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QString THelpWindow::DocumentPath(const QString& document)
{
    const QString folder = HelpFolder().isEmpty()
        ? QString::fromLocal8Bit(files::DataPaths::installed().shipped("help").c_str())
        : HelpFolder();
    return folder + "/" + document + "/index.html";
}

void THelpWindow::SetHelpFolder(const QString& folder)
{
    HelpFolder() = folder;
}
