/*
 * Builds the field texts and table rows of the short monthly report and prints them as a table
 * report. `Inhaltsbauer` reads the evaluation, the variable list, the plant catalogue and both INI
 * files from one `Kurzberichtquellen` and fills the single fields and the four tables in a single
 * `bauen` pass. `Monatsbericht_kurz` then hands those rows, the designer's sample fields and the
 * acknowledgement text to `Tabellenbericht_drucken`. Numbers use the sources' decimal separator,
 * and unfilled statistics read "n.v.".
 */
#include "month/monatsbericht_kurz.h"

#include "catalogue/anlagenkatalog.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "core/zahlen.h"
#include "month/einstellungen_berichtslauf.h"
#include "month/monat_auswerten.h"
#include "month/rollenindex.h"
#include "report/randleer.h"
#include "report/tagesprotokoll.h"

namespace tavona::monat {
namespace {

using katalog::Rollengruppe;

constexpr const char* kBuergermeister = "Bürgermeister";
constexpr const char* kUnterschrift = " : ______________________";

// Statistics of a parameter without values keep their start values 99999
// and -99999; the report shows "n.v." (not available) instead.
std::string verfuegbar(std::string text) {
    // The test runs on the formatted text, so both start values are caught at any number of
    // decimals.
    return text.find("99999") == std::string::npos ? text : "n.v.";
}

// With no decimals the separator plays no part, so none is passed.
std::string ganz(double wert) {
    return Zahl_formatieren(wert, 0);
}

class Inhaltsbauer {
public:
    explicit Inhaltsbauer(const Kurzberichtquellen& q) : q_(q) {}

    // Every part only reads the sources, so the calls do not depend on one another's order.
    Kurzberichtinhalt bauen() {
        Kurzberichtinhalt k;
        k.Variablen = Variablen();
        k.Frachten = Frachten();
        k.Messungen = Messungen();
        k.Mess_Ablauf = Mess_Ablauf();
        k.Einzelwerte = Einzelwerte();
        return k;
    }

private:
    std::string zahl(double wert, int dezimalen = 2) const {
        return Zahl_formatieren(wert, dezimalen, q_.trenner);
    }
    std::string text(const IniDatei& ini, const TextSchluessel& k) const {
        return ini.lese_text(k.sektion, k.name, k.vorgabe);
    }

    Textfelder Variablen() const {
        Textfelder v;
        // Slot i shows the variable numbered Folge[i-1]. A number outside 1..kInterneVariablen
        // leaves both name and value empty; Folge[2] = 0 gives a blank Int_Text_3 and Int_Wert_3.
        // The fallback index 0 only keeps the lookup in range; that record is not shown.
        for (int i = 1; i <= kInterneVariablen; ++i) {
            const int nr = q_.variablenliste.Folge[std::size_t(i - 1)];
            const bool da = nr >= 1 && nr <= kInterneVariablen;
            const auto& satz = q_.variablenliste.Variablen[std::size_t(da ? nr - 1 : 0)];
            v.emplace_back("Int_Text_" + std::to_string(i), da ? satz.Name : "");
            v.emplace_back("Int_Wert_" + std::to_string(i),
                           da ? zahl(q_.werte[std::size_t(nr - 1)].Wert, satz.NK) : "");
        }
        // "T" or "F" tells the template whether the extraneous-water share was estimated.
        v.emplace_back("Geschaetzt", q_.auswertung.Fremdwasser.geschaetzt ? "T" : "F");
        Anlage(v);
        Unterzeichner(v);
        return v;
    }

    void Anlage(Textfelder& v) const {
        const std::string name = text(q_.server_ini, server_ini::Klaerwerk);
        const std::string kreis = server_ini::Landkreis_lesen(q_.server_ini);
        const std::string teilanlage = text(q_.limits_ini, limits_ini::Teilanlage);
        const auto b = limits_ini::Betreiber_lesen(q_.limits_ini);
        // A pump station is marked only by this prefix on the part-plant name in the combined
        // plant line.
        const std::string pumpwerk = q_.anlage.anlage.Pumpstation ? "Pumpwerk - " : "";
        v.insert(v.end(),
                 {{"Zeitraum", Monatsname(q_.lauf.Monat) + " " + std::to_string(q_.lauf.Jahr)},
                  {"Klärwerk", "Klärwerk " + name},
                  {"Teilanlage", teilanlage},
                  {"Betreiber_Gemeinde", b.Gemeinde},
                  {"Betreiber_Landkreis", kreis},
                  {"Betreiber_Strasse", b.Adresse},
                  {"Betreiber_PLZ", b.PLZ},
                  {"Betreiber_Ort", b.Ort},
                  {"Betreiber_Tel", b.Tel},
                  {"Betreiber_Fax", b.Fax},
                  {"Betreiber_Klärwerk", bericht::Anlagenzeile(name, kreis, pumpwerk + teilanlage)},
                  {"Anlage_Einwohner_Aktuell", text(q_.limits_ini, limits_ini::Einwohner)},
                  {"Anlage_Abgabenummer", text(q_.limits_ini, limits_ini::Abgabenummer)},
                  {"Anlage_Qmax", text(q_.limits_ini, limits_ini::Qmax)},
                  {"Anlage_Ausbau", ganz(double(q_.anlage.anlage.Ausbaugroesse))}});
    }

    void Unterzeichner(Textfelder& v) const {
        const auto u = server_ini::Unterzeichner_lesen(q_.server_ini);
        const std::string ort = limits_ini::Betreiber_lesen(q_.limits_ini).Ort;
        // The first three signers fill fields 1..3. The fourth field always holds the mayor, with
        // the fixed position text, even when no mayor name is set.
        for (std::size_t i = 0; i < 3; ++i)
            v.emplace_back("Unterzeichner_Name" + std::to_string(i + 1), u.namen[i]);
        v.emplace_back("Unterzeichner_Name4", u.buergermeister);
        for (std::size_t i = 0; i < 3; ++i)
            v.emplace_back("Unterzeichner_Position" + std::to_string(i + 1), u.rollen[i]);
        v.emplace_back("Unterzeichner_Position4", kBuergermeister);
        const auto zeile = [&](const std::string& name, const std::string& position) {
            return ort + ", den ___________, " + name + "  - " + position + kUnterschrift;
        };
        v.emplace_back("Text2", zeile(u.namen[0], u.rollen[0]));
        v.emplace_back("Text3", zeile(u.namen[1], u.rollen[1]));
        // The third signature line goes to the mayor when one is named, and to the third signer
        // otherwise.
        v.emplace_back("Text4", u.buergermeister.empty()
                                    ? zeile(u.namen[2], u.rollen[2])
                                    : zeile(u.buergermeister, kBuergermeister));
    }

    std::vector<Textfelder> Frachten() const {
        const auto& f = q_.auswertung.Frachten;
        const char* namen[] = {"BSB", "CSB", "Pges", "Nges"};
        std::vector<Textfelder> zeilen;
        // Four rows in the fixed order BSB, CSB, Pges, Nges; each load array must use that same
        // index order.
        for (std::size_t i = 0; i < 4; ++i)
            zeilen.push_back({{"Fracht_Name", namen[i]},
                              {"Fracht_Zulauf", zahl(f.FraZul[i])},
                              {"Fracht_Zul-Bio", zahl(f.FraZulBio[i])},
                              {"Fracht_Ablauf", zahl(f.FraAbl[i])},
                              {"Fracht_Abbau", zahl(f.Abbau[i])}});
        return zeilen;
    }

    // Max, mean and count of the role's statistics; "-" for a role that is not configured.
    Textfelder Messwerte(Rollengruppe gruppe, int zeile) const {
        const int index = Rollenindex(q_.anlage.rollen, gruppe, zeile);
        // Index 0 means the role has no parameter assigned.
        if (index == 0)
            return {{"Mess_Max", "-"}, {"Mess_Mit", "-"}, {"Mess_Anz", "-"}};
        const auto& s = q_.auswertung.Statistik[index];
        // Only the maximum goes through `verfuegbar`; mean and count are shown as computed.
        return {{"Mess_Max", verfuegbar(zahl(s.Max))},
                {"Mess_Mit", zahl(s.Mittel)},
                {"Mess_Anz", ganz(s.Anzahl)}};
    }

    // Inflow BSB, CSB, P-ges and N-ges: the value after pre-clarification
    // where the plant's "RGM" switch asks for it.
    std::vector<Textfelder> Messungen() const {
        const struct {
            const char* name;
            int zeile, rgm;
        } stoffe[] = {{"BSB", 1, 1}, {"CSB", 2, 2}, {"Pges", 6, 4}, {"Nges", 7, 3}};
        std::vector<Textfelder> zeilen;
        for (const auto& s : stoffe) {
            // A substance without a plain inflow role is left out entirely, even when a
            // pre-clarified role exists.
            if (Rollenindex(q_.anlage.rollen, Rollengruppe::MesZul, s.zeile) == 0)
                continue;
            const auto rgm = limits_ini::RGM(s.rgm);
            // Only the value 1 selects the pre-clarified inflow group. Any other value, the
            // default included, keeps the plain inflow.
            const bool bio = q_.limits_ini.lese_ganzzahl(rgm.sektion, rgm.name, rgm.vorgabe) == 1;
            Textfelder z{{"Mess_Name", std::string(s.name) + (bio ? " Biol." : "")}};
            const auto werte =
                Messwerte(bio ? Rollengruppe::MesZulBio : Rollengruppe::MesZul, s.zeile);
            z.insert(z.end(), werte.begin(), werte.end());
            // Plain inflow rows carry no stages; blanks keep the previous row's out.
            const std::string stufe = bio ? "-" : " ";
            z.insert(z.end(), {{"Mess_SB", stufe}, {"Mess_NB", stufe}});
            zeilen.push_back(std::move(z));
        }
        return zeilen;
    }

    std::vector<Textfelder> Mess_Ablauf() const {
        const auto& e = q_.auswertung.Ergebnis;
        const char* namen[] = {"BSB Ablauf",   "CSB Ablauf",  "NH4-N Ablauf", "NO3-N Ablauf",
                               "NO2-N Ablauf", "Pges Ablauf", "Nges Ablauf"};
        std::vector<Textfelder> zeilen;
        // Rows 1..7 of the outflow group take the names in order.
        for (int zeile = 1; zeile <= 7; ++zeile) {
            Textfelder z{{"Mess_Name", namen[zeile - 1]}};
            const auto werte = Messwerte(Rollengruppe::MesAbl, zeile);
            z.insert(z.end(), werte.begin(), werte.end());
            // Stages come from the month result: SB stages 0..2 go to rows 1..3 (BSB, CSB, NH4-N),
            // NB stage 1 to Pges and NB stage 0 to Nges. Every other row gets a blank.
            z.emplace_back("Mess_SB", zeile <= 3 ? ganz(e.SB_Stufen[std::size_t(zeile - 1)]) : " ");
            z.emplace_back("Mess_NB", zeile == 6   ? ganz(e.NB_Stufen[1])
                                      : zeile == 7 ? ganz(e.NB_Stufen[0])
                                                   : " ");
            zeilen.push_back(std::move(z));
        }
        // The closing row carries the total stages SB_Stufen[3] and NB_Stufen[2], with empty
        // statistic fields.
        zeilen.push_back({{"Mess_Name", "Gesamtbedarfsstufen"},
                          {"Mess_Max", ""},
                          {"Mess_Mit", ""},
                          {"Mess_Anz", ""},
                          {"Mess_SB", ganz(e.SB_Stufen[3])},
                          {"Mess_NB", ganz(e.NB_Stufen[2])}});
        return zeilen;
    }

    std::vector<Textfelder> Einzelwerte() const {
        const auto& kat = q_.anlage.katalog;
        std::vector<Textfelder> zeilen;
        // One row per list entry, in list order. An entry whose index has no catalogue entry is
        // skipped.
        for (const auto& eintrag : q_.liste) {
            const auto* k = kat.eintrag_von(eintrag.Index);
            if (k == nullptr)
                continue;
            const int nk = kat.parameter(eintrag.Index).Dezimalen;
            const auto& s = q_.auswertung.Statistik[eintrag.Index];
            // Each bit of the catalogue's report options enables one column: 0x01 min, 0x02 max,
            // 0x04 count, 0x08 sum, 0x10 mean, 0x20 exceedances. A cleared bit prints a single
            // blank, so 0x12 shows only max and mean.
            const std::uint8_t bits = k->Berichtsoptionen;
            const auto mit = [&](std::uint8_t bit, std::string wert) {
                return (bits & bit) != 0 ? wert : std::string(" ");
            };
            zeilen.push_back({{"Wert_Name", bericht::ohne_Randleer(k->Name)},
                              {"Wert_Einheit", bericht::ohne_Randleer(k->Einheit)},
                              {"Wert_Min", mit(0x01, verfuegbar(zahl(s.Min, nk)))},
                              {"Wert_Max", mit(0x02, verfuegbar(zahl(s.Max, nk)))},
                              {"Wert_Anz", mit(0x04, ganz(s.Anzahl))},
                              {"Wert_Sum", mit(0x08, zahl(s.Summe, nk))},
                              {"Wert_Mit", mit(0x10, zahl(s.Mittel, nk))},
                              {"Wert_Ueber", mit(0x20, ganz(s.Ueberschreitungen))}});
        }
        return zeilen;
    }

    const Kurzberichtquellen& q_;
};

// What the designer shows for the table fields before real rows exist.
const Textfelder kMusterfelder = {{"Fracht_Name", "BSB"},
                                  {"Fracht_Zulauf", "1111,00"},
                                  {"Fracht_Zul-Bio", "666,0"},
                                  {"Fracht_Ablauf", "22,2"},
                                  {"Fracht_Abbau", "88,8"},
                                  {"Mess_Name", "BSB"},
                                  {"Mess_Max", "330,00"},
                                  {"Mess_Mit", "220,0"},
                                  {"Mess_Anz", "4"},
                                  {"Mess_SB", "1"},
                                  {"Mess_NB", "2"},
                                  {"Wert_Name", "BSB"},
                                  {"Wert_Einheit", "mg/l"},
                                  {"Wert_Min", "-11,00"},
                                  {"Wert_Max", "22,00"},
                                  {"Wert_Mit", "11,1"},
                                  {"Wert_Anz", "30"},
                                  {"Wert_Sum", "0"},
                                  {"Wert_Ueber", "3"}};

} // namespace

// A fresh builder for each call. It only refers to the sources, so they must stay alive while it
// builds.
Kurzberichtinhalt Kurzberichtinhalt_bauen(const Kurzberichtquellen& q) {
    return Inhaltsbauer(q).bauen();
}

// Called with a page count; 5 gives a sentence ending "bis Seite 5.".
std::string Kenntnisnahme_Text(int seiten) {
    return "Die Unterzeichner bestätigen die Kenntnisnahme der maschinell erstellten Protokolle "
           "bis Seite " +
           std::to_string(seiten) + ".";
}

// The four table names bind the rows built above to the template's tables. The rows are passed as
// pointers into `inhalt`, which stay valid for this call.
void Monatsbericht_kurz(bericht::Berichtsjob& job, const Kurzberichtinhalt& inhalt,
                        const bericht::Fehlermeldung& melden) {
    bericht::Tabellenbericht_drucken(job,
                                     {inhalt.Variablen,
                                      kMusterfelder,
                                      {{":TT_Frachten", &inhalt.Frachten},
                                       {":TT_Messungen", &inhalt.Messungen},
                                       {":TT_Mess_Ablauf", &inhalt.Mess_Ablauf},
                                       {":TT_Einzelwerte", &inhalt.Einzelwerte}},
                                      Kenntnisnahme_Text},
                                     melden);
}

} // namespace tavona::monat
