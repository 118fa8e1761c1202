/*
 * Installs the Polish texts into a bare core application and looks up a few sample texts by
 * context, as Qt's own dialogs do.
 */
#include "platform/i18n/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

TEST(QtTranslationsTest, QtsOwnTextsReadPolish)
{
    // QCoreApplication keeps references to argc and argv, so these must outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(i18n::installPolishQtTexts(app));

    struct Case {
        const char* context;
        const char* english;
        const char* polish;
    };
    const Case cases[] = {
        {"QFileDialog", "Open", "Otwórz"},
        {"QPlatformTheme", "Cancel", "Anuluj"},
        {"QPlatformTheme", "&Yes", "&Tak"},
        // Texts of Qt 6's dialogs that Qt's own Polish translation lacks.
        {"QPrintSettingsOutput", "Pages", "Strony"},
        {"QAbstractFileIconProvider", "Folder", "Katalog"},
    };
    // translate gives back the English text when it finds no translation, so a missing entry fails
    // here.
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.polish))
            << c.english;
}

}  // namespace
