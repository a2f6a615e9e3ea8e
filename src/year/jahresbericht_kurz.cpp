/*
 * Gathers the texts of the short annual report and hands them to the table report engine.
 * Kurzbauer builds the annual sheet once in its constructor. Its bauen then fills the text
 * variables, the effluent limit rows in their own role order, twelve extraneous-water rows in a
 * plain and a wider form, and one row per annual column. Jahreskurzinhalt_bauen wraps the builder,
 * and Jahresbericht_kurz passes its result to Tabellenbericht_drucken together with the sample
 * fields and the four table names. The builder keeps only a reference to the sources, so they must
 * outlive it.
 */
#include "year/jahresbericht_kurz.h"

#include "catalogue/anlagenkatalog.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "report/randleer.h"

namespace tavona::jahr {
namespace {

using bericht::ohne_Randleer;

// The fourth signer's position is always this fixed label, even when no mayor name is set.
constexpr const char* kBuergermeister = "Bürgermeister";
// Shown for the name, the unit and the value of an extra index that has no catalogue entry or no
// usable value.
constexpr const char* kKeinZusatz = "----";

// The effluent roles in their own order: P-ges (role 6) before N-ges (7),
// where the block shows N-ges first.
constexpr std::size_t kRollenfolge[7] = {0, 1, 2, 3, 4, 6, 5};

// Holds the sources by reference and the sheet built from them by value; every method only reads
// them.
class Kurzbauer {
public:
    // The sheet is built once here from the same sources, so the plant line and the annual columns
    // match the drawn report. blatt_ may use q_ because q_ is declared, and so initialised, first.
    explicit Kurzbauer(const Jahresblattquellen& q) : q_(q), blatt_(Jahresblatt_bauen(q)) {}

    // The months always run from 1 to 12, whatever the annual file holds. Each month adds one row
    // to both extraneous-water tables, so each of them gets exactly twelve rows.
    Jahreskurzinhalt bauen() const {
        Jahreskurzinhalt k;
        k.Variablen = Variablen();
        k.Bescheidswerte = Bescheidswerte();
        for (int m = 1; m <= 12; ++m) {
            k.Fremdwasser.push_back(Fremdwasser(m));
            k.FremdwasserQuer.push_back(FremdwasserQuer(m));
        }
        k.Jahresparameter = Jahresparameter();
        return k;
    }

private:
    // Formats with the report's own decimal separator.
    std::string zahl(double wert, int dezimalen) const {
        return Zahl_formatieren(wert, dezimalen, q_.Dezimaltrenner);
    }

    Textfelder Variablen() const {
        const Jahresanlage& a = q_.texte;
        const auto& u = a.Unterzeichner;
        // "Zeitraum" is the bare report year in digits.
        Textfelder v{{"Zeitraum", std::to_string(q_.bericht.Jahr)},
                     {"Klärwerk", a.Klaerwerk},
                     {"Teilanlage", a.Teilanlage}};
        // Names 1 to 3 come from the first three signer slots and name 4 is the mayor. The mayor
        // field is filled even when it is empty, whereas the drawn signature block uses the mayor
        // only when one is named.
        for (std::size_t i = 0; i < 3; ++i)
            v.emplace_back("Unterzeichner_Name" + std::to_string(i + 1), u.namen[i]);
        v.emplace_back("Unterzeichner_Name4", u.buergermeister);
        for (std::size_t i = 0; i < 3; ++i)
            v.emplace_back("Unterzeichner_Position" + std::to_string(i + 1), u.rollen[i]);
        v.emplace_back("Unterzeichner_Position4", kBuergermeister);
        // The plant field takes the sheet's assembled plant line rather than the raw plant name.
        // The expansion size is formatted with 0 decimals and the report's separator. The other
        // fields are passed on as read.
        v.insert(v.end(), {{"Betreiber_Gemeinde", a.Betreiber.Gemeinde},
                           {"Betreiber_Landkreis", a.Landkreis},
                           {"Betreiber_Klärwerk", blatt_.Anlagenzeile},
                           {"Betreiber_Strasse", a.Betreiber.Adresse},
                           {"Betreiber_PLZ", a.Betreiber.PLZ},
                           {"Betreiber_Ort", a.Betreiber.Ort},
                           {"Betreiber_Tel", a.Betreiber.Tel},
                           {"Betreiber_Fax", a.Betreiber.Fax},
                           {"Anlage_Einwohner_Aktuell", a.Einwohner},
                           {"Anlage_Abgabenummer", a.Abgabenummer},
                           {"Anlage_Qmax", a.Qmax},
                           {"Anlage_Ausbau", zahl(double(a.Ausbaugroesse), 0)}});
        // The signature lines are asked for a one-page report. Element 0, the acceptance text, is
        // skipped because it depends on the real page count, and elements 1 to 3 become "Text2" to
        // "Text4".
        const auto zeilen = Unterschriften(a, 1);
        for (std::size_t k = 1; k < zeilen.size(); ++k)
            v.emplace_back("Text" + std::to_string(k + 1), zeilen[k]);
        return v;
    }

    // The effluent block is built here in every case, even for a sheet that shows none. Block row
    // r holds one statistic and column s one role, so each output row reads one column down rows 0
    // to 7.
    std::vector<Textfelder> Bescheidswerte() const {
        const auto werte = Ablaufwerte(q_);
        const Ablaufblock block = Ablaufblock_bauen(werte, q_.Dezimaltrenner);
        // Strips the blanks that centre each cell for a fixed pitch.
        const auto zelle = [&](std::size_t zeile, std::size_t spalte) {
            return ohne_Randleer(block.Zeilen[zeile].Zellen[spalte]);
        };
        std::vector<Textfelder> zeilen;
        // kRollenfolge swaps the last two roles, so 0-based role 6 is listed before role 5. The
        // unit is always "mg/l".
        for (std::size_t s : kRollenfolge)
            zeilen.push_back({{"Bescheidswerte_Text", werte[s].Name},
                              {"Bescheidswerte_Einheit", "mg/l"},
                              {"Bescheidswerte_Mittelwerte", zelle(0, s)},
                              {"Bescheidswerte__Grenzwert1", zelle(1, s)},
                              {"Bescheidswerte_Überschreit1", zelle(2, s)},
                              {"Bescheidswerte__Grenzwert2", zelle(3, s)},
                              {"Bescheidswerte_Überschreit2", zelle(4, s)},
                              {"Bescheidswerte_NB_SB", zelle(5, s)},
                              {"Bescheidswerte_Gesamt-NB_SB", zelle(6, s)},
                              {"Bescheidswerte_Wirkgrad", zelle(7, s)}});
        return zeilen;
    }

    // Each number gets one decimal and is padded on the left to nine characters so the column
    // lines up; a longer text is kept whole. For example "12,3" gets five leading blanks.
    Textfelder Fremdwasser(int m) const {
        const FremdwasserMonat& f = q_.bericht.Fremdwasser[std::size_t(m)];
        const auto feld = [&](double wert) {
            const std::string t = zahl(wert, 1);
            return t.size() < 9 ? std::string(9 - t.size(), ' ') + t : t;
        };
        // Joins the day number stored for the month with the month's name, e.g. day 16 of month 1
        // gives "16. " followed by Monatsname(1).
        return {{"Fremdw_1", std::to_string(f.Tag) + ". " + Monatsname(m)},
                {"Fremdw_2", feld(f.QminTW)},
                {"Fremdw_3", feld(f.Nachtzufluss)},
                {"Fremdw_4", feld(f.Differenz)},
                {"Fremdw_5", feld(f.FWMenge)},
                {"Fremdw_6", feld(f.GesZuBeiMin)},
                {"Fremdw_7", feld(f.FWProzent)}};
    }

    // The two extra indices of the month's decisive day.
    Textfelder FremdwasserQuer(int m) const {
        // Starts from the seven plain fields and appends three fields for each of the extra
        // indices 8 and 9.
        Textfelder z = Fremdwasser(m);
        const FremdwasserMonat& f = q_.bericht.Fremdwasser[std::size_t(m)];
        const double werte[2] = {f.Zusatz1, f.Zusatz2};
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string p = "Fremdw_" + std::to_string(8 + i) + "_";
            // Zusatzindex slots 1 and 2 give the catalogue indices. An index below 1 means there
            // is no extra index, and name, unit and value then all show the placeholder.
            const int index = q_.bericht.Zusatzindex[i + 1];
            const auto* e = index >= 1 ? q_.anlage.katalog.eintrag_von(index) : nullptr;
            // A value is printed only when the catalogue has the entry and the stored value is
            // neither -1.0 nor -999.0. It then uses the catalogue's decimals for that index,
            // raised to at least 0.
            const bool wert = e && werte[i] != -1.0 && werte[i] != -999.0;
            z.insert(
                z.end(),
                {{p + "Name", e ? ohne_Randleer(e->Name) : kKeinZusatz},
                 {p + "Einheit", e ? ohne_Randleer(e->Einheit) : kKeinZusatz},
                 {p + "Wert",
                  wert ? zahl(werte[i], std::max(0, q_.anlage.katalog.parameter(index).Dezimalen))
                       : kKeinZusatz}});
        }
        return z;
    }

    // The derived parameter's or the catalogue's name, else "*Index " + the
    // index the key names.
    std::string Name(const Spaltenschluessel& s, const std::string& statistik) const {
        // First tries the fixed name of a derived index, then the catalogue entry's name. Only
        // when both are empty does it fall back to the key.
        std::string name = Anzeigename(s.Index, s.Code);
        if (name.empty())
            if (const auto* e = q_.anlage.katalog.eintrag_von(s.Index))
                name = ohne_Randleer(e->Name);
        if (!name.empty())
            return name;
        // Fallback for a key without a positive index: the trimmed statistics text after its first
        // three characters. A text of three characters or fewer gives just "*Index ".
        const std::string schluessel = ohne_Randleer(statistik);
        return "*Index " + (s.Index > 0             ? std::to_string(s.Index)
                            : schluessel.size() > 3 ? schluessel.substr(3)
                                                    : std::string());
    }

    // One row per sheet column. blatt_.Spalten was built from q_.spalten in the same order, so
    // index i addresses the same column in both.
    std::vector<Textfelder> Jahresparameter() const {
        std::vector<Textfelder> zeilen;
        for (std::size_t i = 0; i < blatt_.Spalten.size(); ++i) {
            const Jahresspaltentexte& s = blatt_.Spalten[i];
            // JahrTab_3 is empty for a code Statistiklabel does not know.
            zeilen.push_back({{"JahrTab_1", Name(s.Schluessel, q_.spalten[i].Statistik)},
                              {"JahrTab_2", ohne_Randleer(q_.spalten[i].Einheit)},
                              {"JahrTab_3", Statistiklabel(s.Schluessel.Code)},
                              {"JahrTab_4", ohne_Randleer(s.Jahreswert)},
                              {"JahrTab_5", ohne_Randleer(s.Vorjahr)},
                              {"JahrTab_6", ohne_Randleer(s.Differenz)}});
        }
        return zeilen;
    }

    const Jahresblattquellen& q_;
    const Jahresblatt blatt_;
};

// What the designer shows for the table fields before real rows exist.
const Textfelder kMusterfelder = {{"Bescheidswerte_Text", "BSB"},
                                  {"Bescheidswerte_Einheit", "mg/l"},
                                  {"Bescheidswerte_Mittelwerte", "10,5"},
                                  {"Bescheidswerte__Grenzwert1", "15.5"},
                                  {"Bescheidswerte_Überschreit1", "0"},
                                  {"Bescheidswerte__Grenzwert2", "10.2"},
                                  {"Bescheidswerte_Überschreit2", "3"},
                                  {"Bescheidswerte_NB_SB", "2"},
                                  {"Bescheidswerte_Gesamt-NB_SB", "2"},
                                  {"Bescheidswerte_Wirkgrad", "92,2"},
                                  {"JahrTab_1", "Schmutzwasser"},
                                  {"JahrTab_2", "m³"},
                                  {"JahrTab_3", "Summe"},
                                  {"JahrTab_4", "87225875.5"},
                                  {"JahrTab_5", "77225875.5"},
                                  {"JahrTab_6", " 1023492.0"},
                                  {"Fremdw_1", "16. Januar"},
                                  {"Fremdw_2", "49.6"},
                                  {"Fremdw_3", "10.0"},
                                  {"Fremdw_4", "39.6"},
                                  {"Fremdw_5", "3421"},
                                  {"Fremdw_6", "5878"},
                                  {"Fremdw_7", "58.2"},
                                  {"Fremdw_8_Name", "Tageszulauf"},
                                  {"Fremdw_8_Einheit", "----"},
                                  {"Fremdw_8_Wert", "3333"},
                                  {"Fremdw_9_Name", "Tageszulauf"},
                                  {"Fremdw_9_Einheit", "----"},
                                  {"Fremdw_9_Wert", "3333"}};

} // namespace

// Each call makes a new builder and so builds the annual sheet again.
Jahreskurzinhalt Jahreskurzinhalt_bauen(const Jahresblattquellen& q) {
    return Kurzbauer(q).bauen();
}

void Jahresbericht_kurz(bericht::Berichtsjob& job, const Jahreskurzinhalt& inhalt,
                        const bericht::Fehlermeldung& melden) {
    // The table map holds pointers into inhalt, which must stay alive for the whole call. The
    // acceptance text is passed as a function rather than a text because it depends on the page
    // count.
    bericht::Tabellenbericht_drucken(job,
                                     {inhalt.Variablen,
                                      kMusterfelder,
                                      {{":TT_Bescheidswerte", &inhalt.Bescheidswerte},
                                       {":TT_Fremdwasser", &inhalt.Fremdwasser},
                                       {":TT_FremdwasserQuer", &inhalt.FremdwasserQuer},
                                       {":TT_Jahresparameter", &inhalt.Jahresparameter}},
                                      monat::Kenntnisnahme_Text},
                                     melden);
}

} // namespace tavona::jahr
