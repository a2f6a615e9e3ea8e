#pragma once
// The value pages of the drawn monthly report (`Details_2`): per selected
// parameter a column with its four heading lines, the day values of the
// month and the statistics rows. The cell texts are shared with the details
// export, so the file holds what the page shows.

#include "month/berichtsliste.h"
#include "month/monatsbericht_seiten.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavona {
class IniDatei;
}
namespace tavona::katalog {
class Katalog;
struct Parameterdaten;
} // namespace tavona::katalog
namespace tavona::bericht {
class Leinwand;
}

namespace tavona::monat {

class MonBuf;
class PtStatRec;
struct Parameterstatistik;

inline constexpr const char* kFehlwertzelle = "  ----  ";
inline constexpr const char* kLeereStatistik = " ------ ";

// Report option bits of a catalogue parameter: which statistics rows show a value.
inline constexpr std::uint8_t kOptMinimum = 0x01, kOptMaximum = 0x02, kOptAnzahl = 0x04,
                              kOptSumme = 0x08, kOptMittel = 0x10, kOptUeberschreitung = 0x20;

struct Monatsdetails_Inhalt {
    const katalog::Katalog& katalog;
    const std::vector<Berichtseintrag>& liste;
    const MonBuf& tage;
    const PtStatRec& statistik;
    int monat = 1;
    int jahr = 2000;
    // The plant line of the printed head.
    std::string Anlagenzeile;
    char Dezimaltrenner = ',';
    // The alias texts of the parameters shown as text, by `Parameterindex`.
    std::map<int, std::vector<std::string>> Alias{};
};

// The alias lists (LIMITS.INI "Textausgabe") of the list's text parameters.
std::map<int, std::vector<std::string>> Aliaslisten_lesen(const katalog::Katalog& katalog,
                                                          const std::vector<Berichtseintrag>& liste,
                                                          const IniDatei& limits);

// `text` padded with blanks to `breite` characters, half on each side; an
// odd blank goes left with `links`. Longer text stays as it is.
std::string Zentriert(const std::string& text, std::size_t breite, bool links);

// A present day value: its alias text, or fixed notation with the
// parameter's decimals (`stellen8`: at most 8 significant digits, as exported).
std::string Tageswert_text(double wert, const katalog::Parameterdaten& p,
                           const std::vector<std::string>* alias, char trenner, bool stellen8);

// The day cell centred to 8 characters: "  ----  " for a missing value; an
// odd blank goes left for an odd number of decimals unless the value is
// below -9,9.
std::string Tageszelle(double wert, const katalog::Parameterdaten& p,
                       const std::vector<std::string>* alias, char trenner, bool stellen8);

// The statistics rows in their order.
inline constexpr int kStatistikzeilen = 6;
const char* Statistikname(int zeile); // "Minimum" .. "Überschreit."
// The cell of row 0..5 centred to 8 characters, or " ------ " when the row's
// option bit is off or there is nothing to show.
std::string Statistikzelle(int zeile, const Parameterstatistik& s, const katalog::Parameterdaten& p,
                           std::uint8_t optionen, char trenner, bool stellen8);

struct Wertseitenlayout {
    bool Papier = false;
    double Skalierung = 1.0; // screen only
    bool weiss = false;      // screen: the sheet filled white first
    bool Tageswerte = true;
    bool Statistik = false;
    int Seite = 1;
    // The printed value pages of a whole-report print; from 2 on the head
    // reads "Seite n von Q".
    int Seiten = 0;
};

// One value page for the list entries `bereich` (1-based, cut to the list).
// A first entry beyond the list is told to `fehler` as
// "Monatsbericht : Fehler 1 !" and nothing is drawn (false). The canvas font
// size sets the line height.
bool Details_2(bericht::Leinwand& leinwand, const Monatsdetails_Inhalt& inhalt,
               const Wertseitenlayout& layout, Seitenbereich bereich,
               const std::function<void(const std::string&)>& fehler);

} // namespace tavona::monat
