/*
 * Fetches from the data server what a monthly report needs before it is evaluated: the month file,
 * the option list and the stored results of the previous and the current month, each kept in the
 * program folder.
 */
#include "month/monatsbericht_vorbereiten.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monat_opt.h"
#include "month/monatsdatei.h"
#include "month/monatsergebnis.h"
#include "month/monatszeitraum.h"

#include <filesystem>
#include <system_error>

namespace tavona::monat {
namespace {

// The error-code overload keeps a missing file or a failed removal from throwing; the outcome is
// ignored.
void entfernen(const std::filesystem::path& pfad) {
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
}

} // namespace

bool Monatsergebnis_holen(Monatsumgebung& u, int monat, int jahr) {
    const auto pfad =
        Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, Monatsergebnis_Dateiname(monat, jahr));
    // Deleting first means that a month without a record on the server leaves no stale copy
    // behind.
    entfernen(pfad);
    auto& daten = u.server.daten();
    // Clearing `R_Text` before the command keeps a reply left from an earlier call from passing as
    // this one's "RM".
    daten.R_Text.clear();
    const bool gesendet = u.server.ServerBefehl(
        "RM", u.sitzung.Anlagenkennung, Monatsbeginn(u.server.daten().DataInfo, monat, jahr));
    const bool vorhanden = gesendet && daten.R_Text == "RM";
    daten.R_Text.clear();
    if (!gesendet)
        return false;
    // A missing record is not a failure: the result is true and no file is written.
    if (!vorhanden)
        return true;
    return Datei_ersetzen(
        pfad, std::string_view(daten.Monatsergebnis.data(), daten.Monatsergebnis.size()));
}

void Monatsergebnisse_holen(Monatsumgebung& u, int monat, int jahr,
                            const std::function<void(const std::string&)>& melden) {
    const int vormonat = monat == 1 ? 12 : monat - 1;
    // January 2024 asks for December 2023, then January 2024; a failure is reported and the second
    // month still runs.
    const int vorjahr = monat == 1 ? jahr - 1 : jahr;
    for (const auto& [m, j] : {std::pair{vormonat, vorjahr}, std::pair{monat, jahr}})
        if (!Monatsergebnis_holen(u, m, j))
            melden("Fehler beim Übertragen der Monatsberichte !");
}

bool Monat_Opt_holen(Monatsumgebung& u) {
    entfernen(Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, kMonatOptDatei));
    u.server.daten().Transferdatei = kMonatOptDatei;
    return u.server.ServerBefehl("CX", u.sitzung.Anlagenkennung, u.sitzung.aktuelles_Datum);
}

bool Monatsbericht_vorbereiten(Monatsumgebung& u, int monat, int jahr) {
    if (Monatsdatei_holen(u, monat, jahr) != 0) {
        u.dialoge.meldung("Monatsdaten konnten nicht gelesen werden !");
        return false;
    }
    // Its result is ignored, and failed month results only produce boxes, so only a failed month
    // file returns false.
    Monat_Opt_holen(u);
    Monatsergebnisse_holen(u, monat, jahr,
                           [&](const std::string& text) { u.dialoge.meldung(text); });
    return true;
}

} // namespace tavona::monat
