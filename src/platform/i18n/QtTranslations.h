#pragma once

class QCoreApplication;

namespace i18n {

// Qt's own texts (the file and print dialogs, the standard buttons) in Polish, like the rest of
// the programs: Qt's Polish translations from Qt's translations folder, and our own words for
// the few texts of Qt 6's dialogs they lack, installed into `app` for its lifetime. False when
// Qt's translations are not there; Qt then speaks English throughout. Main thread only.
bool installPolishQtTexts(QCoreApplication& app);

}  // namespace i18n
