#pragma once

class QCoreApplication;

namespace yinjian {

// Qt's own texts (the buttons of message boxes, the print dialog, the edit
// menu of a text box) in the user's language, from Qt's translations where
// the system keeps them; left in English when there are none.
void InstallQtTranslations(QCoreApplication& app);

}  // namespace yinjian
