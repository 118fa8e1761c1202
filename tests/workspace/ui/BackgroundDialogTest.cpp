// The "Umieść tło" file dialog, typed into through the X server as a child types: once it has
// closed, nothing of it stays drawn over the window.
#include "WorkspaceWindow.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QTemporaryDir>

namespace {

using BackgroundDialogTest = WorkspaceWindowTest;

TEST_F(BackgroundDialogTest, NothingOfTheDialogStaysOnScreenAfterItClosed)
{
    QTemporaryDir folder;
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"tlo1.png", "tlo2.png"})
        ASSERT_TRUE(picture.save(folder.filePath(name)));

    bool accepted = false;
    script({
        [&] {
            fromMenu('E', 'U', [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->setDirectory(folder.path());
                // The completion knows the names once the dialog has read the folder.
                auto* files = dialog->findChild<QFileSystemModel*>();
                ASSERT_NE(files, nullptr);
                ASSERT_TRUE(waitFor([&] {
                    return QApplication::activeWindow() == dialog
                        && files->rowCount(files->index(folder.path())) >= 2;
                }));
                // The start of a name: the completion offers both pictures; the first is taken,
                // and Enter accepts the dialog with it.
                ASSERT_EQ(QProcess::execute("xdotool", {"type", "tl"}), 0);
                ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                    << "no completion offered";
                xkey("Down");
                xkey("Return");
                accepted = waitFor([dialog] { return !dialog->isVisible(); });
            });
        },
        [&] {
            ASSERT_TRUE(accepted);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            for (QWidget* window : QApplication::topLevelWidgets())
                EXPECT_TRUE(window == form.get() || !window->isVisible())
                    << window->metaObject()->className();
        },
    });
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
