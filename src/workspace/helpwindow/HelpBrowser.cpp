#include "workspace/helpwindow/HelpBrowser.h"

#include "workspace/lessons/Lessons.h"

#include <QFileInfo>

THelpBrowser::THelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    document()->setDocumentMargin(18);
}

QString THelpBrowser::MissingPage(const QString& document)
{
    return QString("<html><body style=\"font-family: 'DejaVu Sans', sans-serif; font-size: 15pt\">"
                   "<h1 style=\"color: #b71c1c\">Brak pomocy</h1>"
                   "<p>Nie znaleziono pomocy „%1”. Zainstaluj program ponownie albo zapytaj nauczyciela.</p>"
                   "</body></html>")
        .arg(document.toHtmlEscaped());
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    // Pages arrive as unknown resources when followed and as HTML when taken from the history.
    const bool page = type == QTextDocument::UnknownResource || type == QTextDocument::HtmlResource;
    if (page && name.isLocalFile() && !QFileInfo(name.toLocalFile()).isFile())
        return MissingPage(FDocumentName);
    return QTextBrowser::loadResource(type, name);
}

void THelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type)
{
    if (url.scheme() == QLatin1String(lessons::kPracticeScheme)) {
        emit LessonAsked(url.path());
        return;
    }
    // Links arrive resolved against the page, so a page or anchor of the help is a local file;
    // a relative address is resolved the same way.
    if (url.isLocalFile() || url.scheme().isEmpty())
        QTextBrowser::doSetSource(url, type);
}
