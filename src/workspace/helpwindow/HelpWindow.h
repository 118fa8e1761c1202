#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class THelpBrowser;

// The help window of the workspace: one window, made once and owned by the main window (it goes
// when the owner goes, but stays usable while the owner is disabled), that
// shows a help document ("Oze", the introduction, or "OzeLess", the lessons) and lets the child
// go back, forward and to the document's contents. A help document is a folder of HTML pages
// with its contents on "index.html", installed beside the program in "help/<name>/"; a missing
// one shows a Polish page saying so. Esc closes it. GUI thread only.
class THelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* owner);

    // Shows the contents page of the document and brings the window to the front. Opening
    // another document than the one shown starts a new history.
    void ShowContents(const QString& document);

    // Where the contents page of a document is looked for.
    static QString DocumentPath(const QString& document);
    // The folder that holds the documents; empty (the start value) means "help" beside the
    // program. For tests.
    static void SetHelpFolder(const QString& folder);

signals:
    // A lesson's page asked for the lesson to be practised (see THelpBrowser).
    void LessonAsked(const QString& lesson);

private:
    THelpBrowser* Browser;
    QAction* BackBtn;
    QAction* ForwardBtn;
    QAction* ContentsBtn;
    QString FDocument;
};
