/*
 * Builds the month's TAB-separated text of inflow, pre-clarifier and effluent means and counts,
 * plus the energy means, and writes it into the program folder. The local `Zeile` template walks
 * the numbered roles of one role group, looks each up through `Rollenindex` and formats its
 * statistics slot with a lambda passed in by the caller. `Monatstext` joins six such lines and one
 * plain count line. `Monatstext_schreiben` names the file by month and year and converts the text
 * to Windows-1252 before replacing the file.
 */
#include "month/monatstext.h"

#include "catalogue/indexrollen.h"
#include "core/dateien.h"
#include "core/sitzung.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "month/monat_auswerten.h"
#include "month/rollenindex.h"

namespace tavona::monat {
namespace {

using katalog::Rollengruppe;

// One line: its caption, then per role TAB index TAB figure ("0" "0" for a
// role that is not configured).
template <typename Wert>
std::string Zeile(const char* anfang, Rollengruppe gruppe, int zeilen,
                  const katalog::Indexrollen& rollen, Wert wert) {
    std::string z = anfang;
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        // A non-positive index means the role is not configured. Writing "0\t0" in its place keeps
        // the field count fixed, so a line over 7 roles always has 1 + 14 fields.
        const int index = Rollenindex(rollen, gruppe, zeile);
        z += '\t';
        if (index > 0) {
            z += std::to_string(index);
            z += '\t';
            z += wert(index);
        } else {
            z += "0\t0";
        }
    }
    return z + "\r\n";
}

} // namespace

std::string Monatstext_Dateiname(int monat, int jahr) {
    return "MOTXT_" + std::to_string(monat) + "_" + std::to_string(jahr) + ".txt";
}

std::string Monatstext(const Monatsauswertung& m, const katalog::Indexrollen& rollen,
                       char trenner) {
    const auto mittel = [&](int index) {
        return Zahl_formatieren(m.Statistik[index].Mittel, 2, trenner);
    };
    // The count is printed as a whole number, while the means get two decimals and the session's
    // decimal separator.
    const auto anzahl = [&](int index) { return std::to_string(m.Statistik[index].Anzahl); };
    return Zeile("Zulauf-Mittel_[mg/l]", Rollengruppe::MesZul, 7, rollen, mittel) +
           Zeile("Abl.Vorklär.Mit_[mg/l]", Rollengruppe::MesZulBio, 7, rollen, mittel) +
           Zeile("Ablauf-Mittel_[mg/l]", Rollengruppe::MesAbl, 7, rollen, mittel) +
           Zeile("Zulauf-Anzahl", Rollengruppe::MesZul, 7, rollen, anzahl) +
           Zeile("Abl.Vorklär.-Anz.", Rollengruppe::MesZulBio, 7, rollen, anzahl) +
           "Zulauf-Messungen\t" + std::to_string(m.Tage_mit_Zulauf) + "\r\n" +
           Zeile("Strom_Gesamt/Bio", Rollengruppe::StromGB, 2, rollen, mittel);
}

bool Monatstext_schreiben(const Sitzung& s, int monat, int jahr, const Monatsauswertung& m,
                          const katalog::Indexrollen& rollen) {
    const auto pfad =
        Datei_im_Verzeichnis(s.Programmverzeichnis, Monatstext_Dateiname(monat, jahr));
    // The text is converted only after formatting, so `Monatstext` stays UTF-8 while the file is
    // Windows-1252. The result of `Datei_ersetzen` is returned unchanged.
    return Datei_ersetzen(pfad, utf8_nach_win1252(Monatstext(m, rollen, s.Dezimaltrenner)));
}

} // namespace tavona::monat
