/*
 * Computes a month's internal variables from a stored month result and writes the bound ones into
 * the yearly table. Berichtsvariablen builds a month evaluation marked as coming from a report and
 * fills the variables from it. It then restores every variable not taken from reports.
 * Berichtswerte_eintragen walks the bindings row by row. Trennzeichen_fuer chooses the column
 * separator for opening a table file.
 */
#include "ekvo/eigenueberwachung_werte.h"

#include "core/dialoge.h"
#include "core/grossbuchstaben.h"
#include "core/zahlen.h"
#include "exchange/tabelle.h"
#include "month/ergebnissatz.h"
#include "month/monat_auswerten.h"
#include "month/monatsergebnis.h"
#include "month/monatsfrachten.h"

namespace tavona::ekvo {
namespace {

bool aus_Bericht(int nr) {
    // Numbers 1 to 79 and 92 are taken from reports.
    return (nr >= 1 && nr <= 79) || nr == 92;
}

} // namespace

monat::InterneVariablen Berichtsvariablen(const monat::Monatsergebnis& satz,
                                          const katalog::Indexrollen& rollen, double ausbaugroesse,
                                          const monat::InterneVariablen& vorher) {
    monat::Monatsauswertung m;
    m.aus_Bericht = true;
    m.Ergebnis = satz;
    m.Statistik = satz.Statistik;
    // Dry-weather figures and averaged loads are derived before filling, because the variables are
    // computed from them.
    monat::Trockenwetter_aus_Ergebnis(m);
    m.Frachten = monat::Frachten_mitteln(m.Statistik, rollen, ausbaugroesse);
    monat::InterneVariablen v = vorher;
    monat::Interne_Variablen_fuellen(v, m, rollen);
    // Filling may touch every variable, so each number outside the report set gets its earlier
    // value back; for example, variable 80 keeps vorher[79].
    for (int nr = 1; nr <= monat::kInterneVariablen; ++nr)
        if (!aus_Bericht(nr))
            v[std::size_t(nr - 1)].Wert = vorher[std::size_t(nr - 1)].Wert;
    return v;
}

bool Berichtswerte_eintragen(austausch::Tabelle& tabelle, int monat, const Bindungen& b,
                             const monat::InterneVariablen& werte, bool ueberschreiben,
                             char trenner, Dialoge& dialoge) {
    const int spalte = Monatsspalte(monat);
    // Rows are limited both by the binding count and by the table's actual row count.
    for (int r = 1; r <= kEigenZeilen && r < tabelle.Zeilen(); ++r) {
        const int k = b[std::size_t(r - 1)].ixIntern;
        if (k <= 0 || k > monat::kInterneVariablen)
            continue;
        std::string& zelle = tabelle.zelle(r, spalte);
        // The first filled cell stops the loop when overwriting is off, so rows already written in
        // this call stay written.
        if (!zelle.empty() && !ueberschreiben) {
            dialoge.meldung("Alte Werte vorhanden ! (Überschreiben=AUS)");
            return false;
        }
        const monat::IntVarSatz& v = werte[std::size_t(k - 1)];
        zelle = Zahl_formatieren(v.Wert, v.NK, trenner);
    }
    return true;
}

std::optional<char> Trennzeichen_fuer(const std::filesystem::path& datei, Dialoge& dialoge) {
    // The extension is compared in upper case, so ".txt" and ".Txt" also mean TAB.
    const std::string endung = Grossbuchstaben_1252(datei.extension().string());
    if (endung == ".TXT")
        return '\t';
    if (endung == ".CSV")
        return ';';
    const auto antwort =
        dialoge.eingabe("ASCII-Code für Trennzeichen eingeben", "Trennzeichen (9=TAB) ?", "9");
    if (!antwort)
        return std::nullopt;
    // The code must be a whole number from 1 to 255; for example, "59" gives ';'.
    const auto code = Ganzzahl_umwandeln(*antwort);
    if (!code || *code < 1 || *code > 255) {
        dialoge.meldung("Kein gültiger ASCII-Code : " + *antwort);
        return std::nullopt;
    }
    return char(*code);
}

} // namespace tavona::ekvo
