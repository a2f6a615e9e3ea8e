/*
 * Runs the whole annual report for one year and provides what closing it needs.
 * `Jahresbericht_erstellen` returns a report with only the settings for years up to 1900.
 * Otherwise it runs `rechnen`, which leaves `ausgewertet` false when an early step fails. A
 * `std::exception` is logged and also leaves `ausgewertet` false. `Jahresstatistik_zum_Speichern`
 * and `Jahresdatei_uebergeben` then work on the finished report and on the temporary annual file
 * it left.
 */
#include "year/jahresbericht_erstellen.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/jparm_datei.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "year/jahr_berechnen.h"
#include "year/jahresauswertung.h"
#include "year/jahresstufen.h"
#include "year/jahresumgebung.h"

#include <system_error>

namespace tavona::jahr {
namespace {

// Years up to this value count as not chosen, which covers the -1 of a cancelled dialog.
constexpr int kKeinJahr = 1900;

// The previous year's table when the server has none: every field 0.
PtStatRec Nullstatistik() {
    // With all fields 0, no extreme equals a start value, so `Differenz_bilden` subtracts 0
    // instead of giving -999.
    PtStatRec s;
    for (int p = 1; p <= kSlotzahl; ++p)
        s[p] = {0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, 0, 0};
    return s;
}

void rechnen(Jahresumgebung& u, const Jahreseinstellungen& e, std::optional<PtStatRec> vorjahr,
             Jahresbericht& b) {
    const Ueberschreitungsfenster fenster = Fenster_lesen(u.limits_ini, u.anlage.katalog);
    Jahresbericht_Init(u, e, b);
    auto spalten = katalog::JPARM32_lesen(
        Datei_im_Verzeichnis(u.Programmverzeichnis, kJahresspalten), u.dialoge);
    // An unreadable parameter list ends the run before any month is read, with `ausgewertet` false
    // from the fresh set-up.
    if (!spalten)
        return;
    b.Spalten = std::move(*spalten);
    if (vorjahr) {
        b.Vorjahr = *vorjahr;
        b.Vorjahr_vorhanden = true;
    } else {
        b.Vorjahr = Nullstatistik();
    }
    // Failures of `Jahr_berechnen` are not checked here; `Jahresauswertung` sees them through
    // `Auswertungsfehler` and `LetzterMonat`.
    Jahr_berechnen(u, fenster, Datei_im_Verzeichnis(u.Programmverzeichnis, kJahresdatei), b);
    Jahresauswertung(u, b);
    if (!b.ausgewertet)
        return;
    b.Stufen = SBNB_Jahr(u, b);
    // Differences are taken of the shown values, not of the raw accumulators.
    b.Differenz = Differenz_bilden(Anzeigewerte(b), b.Vorjahr);
}

} // namespace

Jahresbericht Jahresbericht_erstellen(Jahresumgebung& u, const Jahreseinstellungen& einstellungen,
                                      std::optional<PtStatRec> vorjahr) {
    Jahresbericht b;
    b.Einstellungen = einstellungen;
    b.Jahr = einstellungen.Jahr;
    if (einstellungen.Jahr <= kKeinJahr)
        return b;
    try {
        rechnen(u, einstellungen, std::move(vorjahr), b);
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! Jahresbericht_erstellen");
        b.ausgewertet = false;
    }
    return b;
}

std::optional<std::string> Jahresstatistik_zum_Speichern(const Jahresbericht& b) {
    if (!b.ausgewertet || b.Auswertungsfehler || b.Lesefehler || b.LetzterMonat < 1)
        return std::nullopt;
    return Jahresstatistik_schreiben(Anzeigewerte(b));
}

std::string DaBay_Dateiname(const std::string& anlagenkennung, int jahr) {
    return "DABAY_ALLSTAT_" + anlagenkennung + "_" + std::to_string(jahr) + ".VNS";
}

bool Jahresdatei_uebergeben(Jahresumgebung& u, int jahr) {
    const auto ziel = u.Programmverzeichnis / DaBay_Dateiname(u.Anlagenkennung, jahr);
    std::error_code ec;
    // A failed removal is ignored; only the rename sets the result, since it clears or sets `ec`
    // itself.
    std::filesystem::remove(Datei_im_Verzeichnis(u.Programmverzeichnis, ziel.filename().string()),
                            ec);
    std::filesystem::rename(u.Programmverzeichnis / kTemporaere_Jahresdatei, ziel, ec);
    if (ec) {
        u.protokoll.Meldung("Kann DABAY_ALLSTAT nicht erzeugen !");
        return false;
    }
    return true;
}

} // namespace tavona::jahr
