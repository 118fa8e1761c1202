#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace i18n {

bool installPolishQtTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // "qtbase_pl" holds the widgets' and dialogs' texts; "qt_pl" would pull in every Qt module's.
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace i18n
