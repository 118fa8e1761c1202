// Qt's print dialog as turtle3d opens it speaks Polish throughout once Qt's texts are installed:
// every word it shows, the options pane included, differs from the English it would show else.
#include "platform/i18n/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One text with the widget it came from. The place names the failing widget in a message and lets
// the test check that two runs list the same widgets.
struct TShownText {
    std::string where;
    QString text;
};

// Builds a new dialog at each call, so the texts are those of the translations installed at that
// moment. The widgets are visited in the order findChildren gives, and the test relies on two
// calls giving lists that match entry by entry.
std::vector<TShownText> PrintDialogTexts()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintShowPageSize);
    dialog.show();
    std::vector<TShownText> texts{{"title", dialog.windowTitle()}};
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const std::string where = w->objectName().toStdString() + " " + w->metaObject()->className();
        auto add = [&](const QString& text) { texts.push_back({where, text}); };
        // Added even when empty, so that the number of entries does not depend on which texts
        // happen to be set.
        add(w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
    }
    return texts;
}

// Words that are the same in both languages: a printer's own name and description.
bool SameInEveryLanguage(const QString& text)
{
    // An empty text, a number or a sign has nothing to translate and may be equal in both runs.
    if (!text.contains(QRegularExpression("[A-Za-z]")))
        return true;
    // The whole text must equal a printer's own word; a sentence that merely contains a printer's
    // name is still compared.
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (text == info.printerName() || text == info.location() || text == info.makeAndModel())
            return true;
    return false;
}

TEST(QtDialogTextsTest, ThePrintDialogShowsNoEnglishWord)
{
    // The English texts must be gathered before the installation, which changes the whole
    // application.
    const std::vector<TShownText> english = PrintDialogTexts();
    ASSERT_TRUE(i18n::installPolishQtTexts(*qApp));
    const std::vector<TShownText> polish = PrintDialogTexts();
    // Both lists are indexed together below, so a different length has to end the test here.
    ASSERT_EQ(polish.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        // A widget out of step would compare unrelated texts, which differ anyway and would hide
        // an untranslated one.
        ASSERT_EQ(polish[i].where, english[i].where);
        if (!SameInEveryLanguage(english[i].text)) {
            EXPECT_NE(polish[i].text.toStdString(), english[i].text.toStdString()) << english[i].where;
        }
    }
}

}  // namespace
