#pragma once

class QDialog;

namespace win {

// Makes the popups of a dialog's fields close when the dialog closes. A name completion list
// hands its Enter to the field first; the field's Enter accepts a file dialog, and the list,
// which hides only once its field has lost the focus, stays on screen over the windows after
// the dialog has gone. Main thread only; call once, when the dialog is made.
void closePopupsWithDialog(QDialog& dialog);

}  // namespace win
