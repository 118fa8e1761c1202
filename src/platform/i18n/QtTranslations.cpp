#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace i18n {

namespace {

struct TQtText {
    const char* context;
    const char* source;
    const char* polish;
};

// Texts that Qt 6's dialogs show and Qt's Polish translation has not caught up with: the print
// dialog's page list, two-sided printing and options page, and the file dialog's kinds of entry.
constexpr TQtText kMissingTexts[] = {
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput",
        "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
        "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
        "Podaj strony lub zakresy stron oddzielone przecinkami. Zakres to dwie liczby połączone "
        "łącznikiem. Na przykład 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Drukowanie dwustronne"},
    {"QPrintSettingsOutput", "Off", "Wyłączone"},
    {"QPrintSettingsOutput", "Long side binding", "Oprawa wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Oprawa wzdłuż krótszej krawędzi"},
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
        "Niektóre opcje wykluczają się nawzajem. Popraw je."},
    {"QAbstractFileIconProvider", "Drive", "Napęd"},
    {"QAbstractFileIconProvider", "Folder", "Katalog"},
};

class TMissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The same words whatever the disambiguation: no text here has two meanings.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        for (const TQtText& text : kMissingTexts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.polish);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool installPolishQtTexts(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(&app);
    // "qtbase_pl" holds the widgets' and dialogs' texts; "qt_pl" would pull in every Qt module's.
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator)
        && QCoreApplication::installTranslator(new TMissingQtTexts(&app));
}

}  // namespace i18n
