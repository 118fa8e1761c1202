#pragma once

#include <QString>
#include <QTextBrowser>

// The page view of the help window. It follows links inside the help (other pages, anchors)
// and nothing else: a link to the web opens nothing, so a child never lands outside the help.
// A page that is not there is replaced by a Polish page that says which help is missing. A link
// "cwicz:<lesson>" (lessons::kPracticeScheme) on a lesson's page asks for the lesson to be
// practised: the browser hands the name on and stays where it is; the workspace decides whether
// it names a lesson at all.
// GUI thread only.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent);

    // The help document the pages belong to, named in the message about missing pages.
    void SetDocumentName(const QString& name) { FDocumentName = name; }

    // The page shown for a help document that is not installed.
    static QString MissingPage(const QString& document);

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // A "cwicz:" link was followed; `lesson` is what the link names after the scheme.
    void LessonAsked(const QString& lesson);

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;

private:
    QString FDocumentName;
};
