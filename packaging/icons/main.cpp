// appicons OUTPUT_DIR: the programs' icons for the hicolor theme, in every size a desktop asks
// for, as OUTPUT_DIR/<n>x<n>/apps/<desktop id>.png.
#include "FilmIcon.h"
#include "workspace/glyphs/Glyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: appicons OUTPUT_DIR\n");
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const bool written = QDir().mkpath(dir)
            && TGlyphs::Pixmap(Glyph::Turtle, size).save(dir + "/pl.oze3d.turtle3d.png")
            && FilmIcon(size).save(dir + "/pl.oze3d.clipshow.png");
        if (!written) {
            std::fprintf(stderr, "appicons: cannot write the %d pixel icons to %s\n", size, qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
