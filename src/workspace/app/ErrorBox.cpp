/*
 * Gives the application its error texts and a hook that keeps the drawings first.
 */
#include "ErrorBox.h"

#include "platform/win/Application.h"
#include "workspace/ui/MainForm.h"

#include <QPointer>

void TErrorBox::Install(win::Application& application, TMainForm& form)
{
    application.setErrorBox(kCaption, kText);
    // QPointer turns null once the window is destroyed.
    application.setBeforeErrorBox([window = QPointer<TMainForm>(&form)] {
        if (window)
            window->KeepDrawings();
    });
}
