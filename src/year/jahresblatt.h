#pragma once
// The texts of the annual report, the same for the drawn pages, the grid and
// the template report: per annual column its head, one cell per month, the
// statistics, previous-year and difference rows; the footnotes, the signature
// block and the block of the important effluent values.

#include "catalogue/jahresspalte.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "year/jahresbericht.h"
#include "year/jahresstufen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavona {
class IniDatei;
}
namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::jahr {

// Width of a cell of the month, statistics, previous-year and difference rows.
inline constexpr std::size_t kZellenbreite = 10;
inline constexpr const char* kNichtVorhanden = "      n.v.";

// The statistic key of an annual column, e.g. "Mit185": the code and the
// `Parameterindex` it reads.
struct Spaltenschluessel {
    std::string Code; // "Anz", "Sum", "Ueb", "Mit", "Max" or "Min"
    int Index = 0;
    friend bool operator==(const Spaltenschluessel&, const Spaltenschluessel&) = default;
};
// Nothing for an unknown code or an index outside 1..253.
std::optional<Spaltenschluessel> Spaltenschluessel_lesen(const std::string& statistik);

// Stripped of leading and trailing blanks ("-" when nothing is left) and, when
// shorter than `breite`, with (breite - length) div 2 leading blanks.
std::string Mittig(const std::string& text, std::size_t breite);

// "Überschr.", "Summe", "Mittel", "Maximum", "Minimum", "Anzahl"; empty for
// an unknown code.
std::string Statistiklabel(const std::string& code);
// The display name of a derived parameter 181..188 ("Anzahl MW-Tage" for 181
// with code "Sum"); empty for any other index.
std::string Anzeigename(int index, const std::string& code);

// The plant's texts of the report head, the signature block and the template
// report's variables.
struct Jahresanlage {
    std::string Klaerwerk; // the plant's name
    std::string Landkreis;
    std::string Teilanlage;
    bool Pumpstation = false;
    bool Ablaufwerte = true; // the plant measures effluent values
    std::string Abgabenummer;
    std::string Einwohner;
    std::string Qmax;
    long long Ausbaugroesse = 0;
    std::string Ort;
    limits_ini::BetreiberInfo Betreiber;
    server_ini::Unterzeichner Unterzeichner;
    // 182's annual sum is the total of the month results (the evaluation
    // keeps its own copy of this switch, which the report forms use).
    bool Gesamtzulauf_hochrechnen = true;
};
Jahresanlage Jahresanlage_lesen(const IniDatei& server_ini, const IniDatei& limits_ini,
                                const katalog::Anlagenkatalog& anlage);

// Plant name + " / " + district, for a sub-plant + " -- Teilanlage : " + its
// name ("Pumpwerk - " in front of it for a pump station).
std::string Jahres_Anlagenzeile(const Jahresanlage& a);

// What every form is built from. `bericht` has run `Jahresauswertung`.
struct Jahresblattquellen {
    const Jahresbericht& bericht;
    const std::vector<katalog::Jahresspalte>& spalten;
    const katalog::Anlagenkatalog& anlage;
    const Jahresanlage& texte;
    char Dezimaltrenner = ',';
};

// The annual figures as the report shows them (`Anzeigewerte` of the
// evaluation, with the inflow extrapolation as given). `Tw_Zulauf_je_Tag` is
// empty in a year without dry-weather days.
struct Jahresanzeige {
    PtStatRec Werte;
    std::optional<double> Tw_Zulauf_je_Tag;
};
Jahresanzeige Jahreswerte_anzeigen(const Jahresbericht& b, bool gesamtzulauf_hochrechnen);

// One annual column.
struct Jahresspaltentexte {
    Spaltenschluessel Schluessel;
    std::array<std::string, 3> Kopf; // centred to 10
    std::string Einheit;             // centred to 10
    std::vector<std::string> Monate; // months 1..LetzterMonat, with " *" / " ¹"
    std::string Code;                // statistics code row; blank for 183, 185, 186
    std::string Jahreswert;          // with " ²" (183) / " ³" (186)
    std::string Vorjahr;
    std::string Differenz;
};

// The important effluent values: seven column heads centred to 10 and the
// rows with their label and seven cells centred to 9 (empty: no cell).
struct Ablaufzeile {
    std::string Label;
    std::array<std::string, 7> Zellen;
};
struct Ablaufblock {
    std::array<std::string, 7> Koepfe;
    std::vector<Ablaufzeile> Zeilen;
    // An effluent role is unset: the grid says so before the stage rows.
    bool Rollen_unvollstaendig = false;
};
inline constexpr const char* kAblaufTitel = "Wichtige Ablaufwerte :";
inline constexpr const char* kAblaufFehler = "Fehler bei Ausgabe der Ablaufwerte";
inline constexpr const char* kRollenUnvollstaendig =
    "Indizes für Ablaufwerte möglicherweise unvollständig !";

// The block's values without layout, as tavona-cli reports them.
using Ablaufwert = Ablaufspalte;
std::array<Ablaufwert, kAblaufspalten> Ablaufwerte(const Jahresblattquellen& q);
// The texts of the block: means with 2 decimals, limits with the parameter's
// decimals, counts and stages whole, the efficiency "-" without its role.
Ablaufblock Ablaufblock_bauen(const std::array<Ablaufwert, 7>& werte, char trenner);

struct Jahresblatt {
    int Jahr = 0;
    std::string Titel;                     // "J a h r e s b e r i c h t   für  " + year
    std::string Anlagenzeile;              // see `Jahres_Anlagenzeile`
    std::string Abgabe;                    // "Abgabe-Nr. " + number
    std::string Einwohner;                 // "Angeschlossene Einwohner ca. " + inhabitants
    std::vector<std::string> Monatslabels; // month name + " :"
    std::vector<Jahresspaltentexte> Spalten;
    std::string Vorjahrlabel; // "Werte " + (year - 1) + " :"
    std::vector<std::string> Fussnoten;
    // Pump stations and plants without effluent values have none.
    std::optional<Ablaufblock> Ablauf;
};

inline constexpr const char* kBezeichnung = "Bezeichnung :";
inline constexpr const char* kEinheiten = "Einheiten :";
inline constexpr const char* kStatistik = "Statistik :";
inline constexpr const char* kDifferenz = "Differenz :";

Jahresblatt Jahresblatt_bauen(const Jahresblattquellen& q);

// The signature block: the confirmation up to page `seiten`, then the lines
// of signatories 1 and 2 and of the mayor (when named) or signatory 3.
std::array<std::string, 4> Unterschriften(const Jahresanlage& a, int seiten);

// "Seite n", from two pages on "Seite n von total".
std::string Seitenzeile(int seite, int seiten);
// "Fortsetzung Seite " + (n + 1) + " >>>".
std::string Fortsetzungszeile(int seite);

} // namespace tavona::jahr
