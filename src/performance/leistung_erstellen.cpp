/*
 * Builds the performance comparison of a period. The period is checked first, then each month's
 * stored result and month text file are fetched, the text's cells are parsed, and both are
 * gathered into the comparison. Any failing month shows a message and ends the run with nothing.
 * After the period is finished, the record is written to the program folder unless only the form
 * is being set up, and only after that are the optional BSB and P-ges conversions asked and the
 * measurement counts checked. `Lauf` carries the environment and the `Erstellung` being filled
 * from month to month.
 */
#include "performance/leistung_erstellen.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatsdatei.h"
#include "month/monatsergebnis.h"
#include "month/monatstext.h"

#include <system_error>
#include <variant>

namespace tavona::leistung {
namespace {

// Measurement base n (1..6) in the period record's inflow measurements.
constexpr std::size_t kBasis_Nges = 2, kBasis_Pges = 3, kBasis_BSB_Bio = 4, kBasis_NH4 = 5;

// Month files and the period file are all read and written in the program folder.
std::filesystem::path Lokal(const monat::Monatsumgebung& u, const std::string& name) {
    return Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, name);
}

// The server fetch must succeed before the local file is read; a file that then fails to read also
// gives nothing.
std::optional<monat::Monatsergebnis> Ergebnis_holen(monat::Monatsumgebung& u, int monat, int jahr) {
    if (!monat::Monatsergebnis_holen(u, monat, jahr))
        return std::nullopt;
    return monat::Monatsergebnis_Datei_lesen(
        Lokal(u, monat::Monatsergebnis_Dateiname(monat, jahr)));
}

class Lauf {
public:
    Lauf(monat::Monatsumgebung& u, Erstellung& e) : u_(u), e_(e) {}

    // One month into the period; false after its message.
    bool Monat(int monat, int jahr, bool nur_Sommer_N) {
        // The result is checked before the text is fetched, so a month lacking both reports only
        // the missing month result.
        const auto ergebnis = Ergebnis_holen(u_, monat, jahr);
        if (!ergebnis)
            return melden(Monatsergebnis_fehlt(monat));
        const auto pfad = Monatstext_holen(u_, monat, jahr);
        if (!pfad)
            return melden(Monatstext_fehlt(monat));
        const auto zellen = Monatstext_lesen(*pfad);
        if (!zellen)
            return melden("Kann Daten nicht aus >" + pfad->string() + "< lesen !");
        // Overwritten by each month, so after the loop it holds the cells of the period's last
        // month.
        e_.letzter_Monatstext = *zellen;
        const auto werte = Monatstext_werte(*zellen, monat::Monatstext_Dateiname(monat, jahr));
        // A string alternative is the error message of a text whose values could not be taken;
        // otherwise it holds the `Monatstextwerte`.
        if (const auto* fehler = std::get_if<std::string>(&werte))
            return melden(*fehler);
        Monat_sammeln(e_.vergleich, monat, *ergebnis, std::get<Monatstextwerte>(werte),
                      nur_Sommer_N);
        return true;
    }

private:
    // Returns false so that callers can end a month with `return melden(...)`.
    bool melden(const std::string& text) {
        u_.dialoge.meldung(text);
        return false;
    }

    monat::Monatsumgebung& u_;
    Erstellung& e_;
};

void Messungen_pruefen(const Leistungsvergleich& l, const Zeitraum& z, const Leistungsoptionen& o,
                       Dialoge& dialoge) {
    // Only runs when the end month counts for the N season under the summer-only option. `rg8` 0
    // checks the NH4-N count and 1 the N-ges count. Both checks only warn and never stop the run.
    if (!N_Saison(z.Endmonat, o.nur_Sommer_N))
        return;
    const auto& anzahl = l.Bericht.Werte.Messung_Anzahl;
    if (o.rg8.Element == 0 && anzahl[kBasis_NH4] == 0)
        dialoge.meldung("Keine NH4-N Messungen vorhanden !");
    if (o.rg8.Element == 1 && anzahl[kBasis_Nges] == 0)
        dialoge.meldung("Keine N-Total / N-Ges Messungen vorhanden !");
}

// The conversions to raw inflow change what is printed, after the file.
void BSB_umrechnen(Leistungsvergleich& l, const Leistungsoptionen& o, Dialoge& dialoge) {
    auto& mittel = l.Bericht.Werte.Messung_Mittel;
    if (o.rg7.Element == 1 &&
        dialoge.frage("Sie benutzen den BSB-Messwert für Zulauf-BIOLOGIE.\r\nSoll der Wert auf "
                      "den Rohabwasser-Zulauf umgerechnet werden (x 1.5) ?")) {
        // For example, a mean of 200 becomes 300; this happens after the file is written, so only
        // the returned comparison changes.
        mittel[kBasis_BSB_Bio] *= 1.5;
        l.BSB_Umrechnung = true;
    }
}

void P_umrechnen(Leistungsvergleich& l, const Leistungsoptionen& o, Dialoge& dialoge) {
    if (o.rg9.Element == 1 &&
        dialoge.frage("Sie benutzen den Pges - Messwert für Zulauf-BIOLOGIE.\r\nSoll der Wert auf "
                      "den Rohabwasser-Zulauf umgerechnet werden (x 1.125) ?")) {
        l.Bericht.Werte.Messung_Mittel[kBasis_Pges] *= 1.125;
        l.P_Umrechnung = true;
    }
}

} // namespace

std::string Monatstext_fehlt(int monat) {
    return "Der ERWEITERTE Monatsbericht für " + Monatsname(monat) +
           " ist nicht vorhanden !\r\nBitte erstellen Sie einen neuen Monatsbericht.";
}

std::string Monatsergebnis_fehlt(int monat) {
    return "Der Monatsbericht für " + Monatsname(monat) +
           " ist nicht vorhanden !\r\nBitte erstellen Sie zuerst den Monatsbericht.";
}

std::optional<std::filesystem::path> Monatstext_holen(monat::Monatsumgebung& u, int monat,
                                                      int jahr) {
    const std::string name = monat::Monatstext_Dateiname(monat, jahr);
    const auto pfad = Lokal(u, name);
    std::error_code ec;
    // Any error is ignored. Deleting first means that a copy left from an earlier run cannot pass
    // the file check below when the server delivers nothing.
    std::filesystem::remove(pfad, ec);
    u.server.daten().Transferdatei = name;
    if (!u.server.ServerBefehl("CX", u.sitzung.Anlagenkennung, Datum_kodieren(jahr, monat, 1)))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(pfad, ec))
        return std::nullopt;
    return pfad;
}

std::optional<Erstellung>
Leistungsvergleich_erstellen(monat::Monatsumgebung& u, Einstellungsdatei& limits,
                             const limits_ini::Grenzwerte& grenzwerte, const Zeitraum& z,
                             const Leistungsoptionen& o, bool einrichten) {
    if (const auto fehler = Zeitraum_pruefen(z)) {
        u.dialoge.meldung(*fehler);
        return std::nullopt;
    }
    // The comparison starts from the limits and the sample choice; the text cells start empty.
    Erstellung e{Leistung_beginnen(grenzwerte, o.Probenwahl), {}};
    Lauf lauf(u, e);
    for (const auto& [monat, jahr] : Monate_im_Zeitraum(z))
        if (!lauf.Monat(monat, jahr, o.nur_Sommer_N))
            return std::nullopt;
    Leistung_abschliessen(e.vergleich, limits, u.dialoge);
    // Returns before the file is written and before any question is asked.
    if (einrichten)
        return e;
    // A write failure only shows a message; the comparison is still converted and returned.
    if (!Gesamtleistungsbericht_Datei_schreiben(Lokal(u, kLeistungsdatei), e.vergleich.Bericht))
        u.dialoge.meldung("Gesamt-Leistungsbericht konnte nicht geschrieben werden !");
    // The order is BSB question, then measurement check, then P-ges question.
    BSB_umrechnen(e.vergleich, o, u.dialoge);
    Messungen_pruefen(e.vergleich, z, o, u.dialoge);
    P_umrechnen(e.vergleich, o, u.dialoge);
    return e;
}

} // namespace tavona::leistung
