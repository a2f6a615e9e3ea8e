#pragma once
// The two plant settings of the menu "Einstellungen": the right is asked
// for first, the window opens modally, and what it stored goes back to the
// data server: LIMITS.INI through the main window's `Limits_sichern`, the
// list of additional overview parameters as "Monat_Opt_1.tvw".
//
// The main window calls them with what it works with:
//   monat::Anlageneinstellungen_bearbeiten({Katalogumgebung_bauen(), katalog_,
//       [this](Recht r) { return Recht_anfordern(r); }, [this] { Limits_sichern(); },
//       teilanlage, this});

#include "catalogue/katalogumgebung.h"
#include "core/rechte.h"

#include <functional>

class QWidget;

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::monat {

struct Einstellungsbearbeitung {
    katalog::Katalogumgebung u;
    katalog::Anlagenkatalog& anlage;
    // Logs on when nobody is, then checks the right.
    std::function<bool(Recht)> Recht_anfordern;
    // Sends LIMITS.INI to the server ("WX").
    std::function<void()> Limits_sichern;
    // 1-based number of the sub-plant of the report run.
    int Teilanlage = 1;
    QWidget* eltern = nullptr;
    // Whether the user's level grants the right, without asking or telling;
    // unset where that is not known.
    std::function<bool(Recht)> Recht_vorhanden = {};
};

// "Fremdwasser / Ablaufwerte / Betriebsparameter" (right "Grenzwerte
// ändern"). True when the settings were stored.
bool Anlageneinstellungen_bearbeiten(const Einstellungsbearbeitung& b);

// "Monatsbericht" (right "Monatsprotokoll einstellen"): the plant's list of
// additional parameters is fetched before the window opens and sent back
// after it. True when the options were stored.
bool Monatsberichtoptionen_bearbeiten(const Einstellungsbearbeitung& b);

} // namespace tavona::monat
