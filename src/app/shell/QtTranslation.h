// Qt's own texts in the program's language: the file dialogs, the buttons of
// message boxes and the print dialogs speak Japanese like the rest.
#pragma once

class QCoreApplication;

// Loads Qt's Japanese base translation (from Qt's translations folder, or a
// "translations" folder beside the program) into the application, before its
// first window. False when no translation was found: Qt's texts stay English.
bool InstallJapaneseQtTexts(QCoreApplication& app);
