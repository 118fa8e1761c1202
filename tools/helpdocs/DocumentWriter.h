#pragma once

#include "Pictures.h"

#include <QString>

#include <map>
#include <vector>

namespace helpdocs {

// One help document: its pages in reading order and its pictures, written as UTF-8 HTML pages
// with a folder of PNG pictures. The first page is the contents page, "index.html"; every other
// page gets links to the contents and to its neighbours. A page's text shows a picture where it
// says {{name}}.
class DocumentWriter {
public:
    static constexpr const char* kContentsPage = "index.html";
    static constexpr const char* kPictureFolder = "obrazki";

    // fontPoints: the size of the body text; the headings grow with it.
    explicit DocumentWriter(int fontPoints);

    void addPicture(Picture picture);
    // `file` without folder, e.g. "okna.html"; the first page added must be the contents page.
    void addPage(const QString& file, const QString& title, const QString& body);

    // Writes everything into `folder`, which is made if missing. Throws std::runtime_error when a
    // file cannot be written or a page names a picture that was not added.
    void write(const QString& folder) const;

    // The image tag that shows a picture added before.
    QString pictureTag(const QString& name) const;

private:
    struct Page {
        QString file;
        QString title;
        QString body;
    };

    QString html(size_t index) const;
    QString navigation(size_t index) const;
    QString expandPictures(const QString& body) const;

    int fontPoints_;
    std::map<QString, Picture> pictures_;
    std::vector<Page> pages_;
};

}  // namespace helpdocs
