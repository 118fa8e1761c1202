/*
 * Collects pages and pictures in memory and turns them into files in one go. Adding checks
 * nothing; write checks that the contents page is first, saves the pictures, then builds each
 * page's HTML, and only at that point are picture markers looked up. The position of a page in the
 * list decides its links to neighbours, so the order of the addPage calls matters.
 */
#include "DocumentWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace helpdocs {

namespace {

// Only what the help window's rich text understands: fonts, colours, margins, table cells.
QString styleSheet(int points)
{
    // The sizes are whole numbers: 15 points give 30 for h1, 45 / 2 = 22 for h2 and 13 for small
    // text. The fourth marker occurs twice and one arg call fills both.
    return QString(R"(
body { font-family: "DejaVu Sans", sans-serif; font-size: %1pt; color: #26323a; background-color: #fffdf5; }
p.h1 { font-size: %2pt; font-weight: bold; color: #2e7d32; margin-top: 4px; margin-bottom: 14px; }
p.h2 { font-size: %3pt; font-weight: bold; color: #1565c0; margin-top: 22px; margin-bottom: 8px; }
a { color: #1565c0; }
li { margin-bottom: 6px; }
.nav { background-color: #e8f5e9; font-size: %4pt; }
.box { background-color: #fff3cd; }
.goal { background-color: #e3f2fd; }
.small { font-size: %4pt; color: #55606a; }
.key { background-color: #e3e7ea; font-weight: bold; }
)")
        .arg(points)
        .arg(points * 2)
        .arg(points * 3 / 2)
        .arg(points - 2);
}

std::runtime_error failure(const QString& what)
{
    return std::runtime_error(what.toStdString());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The flush makes a failed buffered write show up here, where it can be reported; the file's
    // destructor could not tell the caller.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush())
        throw failure("cannot write " + path);
}

// The help window's rich text sizes headings by itself and ignores any size the style sheet
// gives them, so headings are written as paragraphs of their own class.
QString sizedHeadings(QString html)
{
    // Matches bare tags alone: a heading with attributes would stay a heading.
    for (const char* level : {"h1", "h2"})
        html.replace(QString("<%1>").arg(level), QString(R"(<p class="%1">)").arg(level))
            .replace(QString("</%1>").arg(level), "</p>");
    return html;
}

}  // namespace

DocumentWriter::DocumentWriter(int fontPoints)
    : fontPoints_(fontPoints)
{
}

void DocumentWriter::addPicture(Picture picture)
{
    const QString name = picture.name;
    // A second picture with the same name replaces the first.
    pictures_[name] = std::move(picture);
}

void DocumentWriter::addPage(const QString& file, const QString& title, const QString& body)
{
    pages_.push_back({file, title, body});
}

QString DocumentWriter::pictureTag(const QString& name) const
{
    const auto found = pictures_.find(name);
    if (found == pictures_.end())
        throw failure("no picture \"" + name + "\"");
    const QSize shown = found->second.shown;
    return QString(R"(<img src="%1/%2.png" width="%3" height="%4" style="vertical-align: middle" alt="">)")
        .arg(kPictureFolder, name)
        .arg(shown.width())
        .arg(shown.height());
}

QString DocumentWriter::expandPictures(const QString& body) const
{
    // A name with capitals, underscores or Polish letters does not match and its braces stay in
    // the text. In "a {{zolw}} b" the match covers 2 to 10: "a " and the tag are added, then the
    // tail from 10.
    static const QRegularExpression marker(R"(\{\{([a-z0-9-]+)\}\})");
    QString text;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += body.mid(from, match.capturedStart() - from) + pictureTag(match.captured(1));
        from = match.capturedEnd();
    }
    return text + body.mid(from);
}

QString DocumentWriter::navigation(size_t index) const
{
    QString links = QString(R"(<a href="%1">Spis treści</a>)").arg(kContentsPage);
    QString neighbours;
    // Page 1 gets no backward link, as its predecessor is the contents page, already linked on the
    // left. The last page gets no forward one.
    if (index > 1)
        neighbours
            += QString(R"(&larr; <a href="%1">%2</a>)").arg(pages_[index - 1].file, pages_[index - 1].title);
    if (index + 1 < pages_.size()) {
        if (!neighbours.isEmpty())
            neighbours += " &nbsp;|&nbsp; ";
        neighbours
            += QString(R"(<a href="%1">%2</a> &rarr;)").arg(pages_[index + 1].file, pages_[index + 1].title);
    }
    return QString(
        R"(<table class="nav" width="100%" cellpadding="8"><tr><td>%1</td><td align="right">%2</td></tr></table>)")
        .arg(links, neighbours);
}

QString DocumentWriter::html(size_t index) const
{
    const Page& page = pages_[index];
    const bool contents = index == 0;
    QString html
        = QString("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                  "<style>%2</style>\n</head>\n<body>\n")
              .arg(page.title, styleSheet(fontPoints_));
    if (!contents)
        html += navigation(index) + "\n";
    // The navigation is added outside this call, so neither markers nor headings are replaced in
    // it.
    html += sizedHeadings("<h1>" + page.title + "</h1>\n" + expandPictures(page.body)) + "\n";
    if (!contents)
        html += navigation(index) + "\n";
    return html + "</body>\n</html>\n";
}

void DocumentWriter::write(const QString& folder) const
{
    // Tested before anything is created. Later failures, such as an unknown picture name, can
    // leave a partly written folder.
    if (pages_.empty() || pages_.front().file != kContentsPage)
        throw failure("a help document starts with its contents page");
    const QDir dir(folder);
    if (!dir.mkpath(kPictureFolder))
        throw failure("cannot make " + dir.filePath(kPictureFolder));
    for (const auto& [name, picture] : pictures_) {
        const QString path = dir.filePath(QString("%1/%2.png").arg(kPictureFolder, name));
        if (!picture.image.save(path, "PNG"))
            throw failure("cannot write " + path);
    }
    for (size_t i = 0; i < pages_.size(); ++i)
        writeFile(dir.filePath(pages_[i].file), html(i).toUtf8());
}

}  // namespace helpdocs
