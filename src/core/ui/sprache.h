#pragma once
// The program speaks German whatever the system's locale: the standard
// dialogs of Qt (file, colour, print), the calendar and the shown numbers.

class QApplication;

namespace tavona {

// Loads Qt's German translations and makes German (Germany) the default
// locale. False when the translations are not installed (the dialogs then
// stay English; everything else works).
bool Deutsch_einrichten(QApplication& programm);

} // namespace tavona
