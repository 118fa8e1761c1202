/*
 * Hides the visible completer popups under a dialog once it finishes, whether accepted or
 * rejected. Completers are looked up at that moment, so later additions count.
 */
#include "DialogPopups.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>

namespace win {

void closePopupsWithDialog(QDialog& dialog)
{
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
            if (completer->popup()->isVisible())
                completer->popup()->hide();
        }
    });
}

}  // namespace win
