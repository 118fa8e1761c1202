// On a machine whose locale is C (the program runs with LC_ALL=C), the programs still read
// Polish once their application is set up: the status bar's heading has a decimal comma, and the
// file dialog's columns and dates are Polish.
#include "platform/i18n/QtTranslations.h"
#include "workspace/texts/WorkspaceTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

QStringList FileDialogColumns()
{
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* view = dialog.findChild<QTreeView*>();
    if (!view)
        return {};
    QStringList columns;
    for (int i = 0; i < view->model()->columnCount(); ++i)
        columns << view->model()->headerData(i, Qt::Horizontal).toString();
    return columns;
}

TEST(PolishLocaleTest, NumbersAndFileDialogsArePolishUnderTheCLocale)
{
    ASSERT_EQ(QLocale::system().decimalPoint(), ".") << "the test runs under the C locale";
    const QStringList english = FileDialogColumns();
    ASSERT_FALSE(english.isEmpty());

    ASSERT_TRUE(i18n::installPolishQtTexts(*qApp));

    EXPECT_EQ(TWorkspaceTexts(QLocale()).Panels(TurtleState(), 0, 1).Heading, QString::fromUtf8("K = 0,0"));
    const QStringList polish = FileDialogColumns();
    ASSERT_EQ(polish.size(), english.size());
    for (int i = 0; i < english.size(); ++i)
        EXPECT_NE(polish[i], english[i]) << english[i].toStdString();
    // The dialog's dates: Polish month names.
    EXPECT_EQ(QLocale().monthName(3), QString::fromUtf8("marca"));
}

}  // namespace
