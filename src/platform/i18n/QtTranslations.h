#pragma once

class QCoreApplication;

namespace i18n {

// The programs are Polish whatever the machine's locale: numbers and dates take the Polish form
// (a decimal comma) everywhere, and Qt's own texts (the file and print dialogs, the standard
// buttons) are Qt's Polish translations from Qt's translations folder, with our own words for
// the few texts of Qt 6's dialogs they lack, installed into `app` for its lifetime. False when
// Qt's translations are not there; Qt's texts are then English, the numbers Polish still.
// Main thread only, before the first window.
bool installPolishQtTexts(QCoreApplication& app);

}  // namespace i18n
