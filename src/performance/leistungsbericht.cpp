/*
 * Turns a finished performance comparison into report content for the report engine. `Bauer` reads
 * the period record's values, the options and the row texts to fill the row table, the template's
 * text, integer and boolean variables, and six tables. The tables are built from the filled row
 * table, and the last six rows are copies of earlier ones, so a row's text and value agree
 * wherever it appears. `Leistungsbericht_definieren` registers the variables and sample fields.
 * `Leistungsbericht_drucken` defines them, switches every table off, starts a page, then switches
 * each table on in turn, prints its rows and switches it off again.
 */
#include "performance/leistungsbericht.h"

#include "catalogue/anlagenwerte.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "core/zahlen.h"
#include "performance/leistungstexte.h"

#include <cmath>

namespace tavona::leistung {
namespace {

// Inflow measurement n - 1 of the period record (base n).
enum Basis : std::size_t { B_BSB, B_CSB, B_Nges, B_Pges, B_BSB_Bio, B_NH4 };

// The table rows' entries of the row table.
constexpr int kZulauf_1 = 1, kBSB = 7, kFracht = 9, kEW = 10, kPges = 11, kAblauf = 12, kCSB = 22,
              kN = 24, kZulauf_2 = 31, kZulauf_3 = 41;

// Template numbers keep one decimal; the row table keeps the full value.
double gerundet(double wert) {
    // Rounds to one decimal, for example 7.26 gives 72.6, then 73, then 7.3.
    return std::round(wert * 10.0) / 10.0;
}

class Bauer {
public:
    // Holds references only, so the sources must outlive the builder. `p_` is the month-layout
    // part of the period record.
    explicit Bauer(const Berichtsquellen& q)
        : q_(q), p_(q.vergleich.Bericht.Werte), o_(q.optionen) {}

    // Fills entries 1..6 (inflow), 7 (BSB), 9 (load), 10 (population equivalents), 11 (P-ges),
    // 12..20 (effluent rows), 22 (CSB), 24 (N), 31..34 (second inflow table) and 41..46 (copies).
    // Every other entry stays default.
    Leistungszeilen Zeilen() const {
        Leistungszeilen z{};
        // The two `j` codes depend on whether the period has 12 months.
        const std::string zulauf_1[] = {"a", "b1", "b2", j(1), j(2), "c"};
        for (int i = 0; i < 6; ++i)
            Text(z[std::size_t(kZulauf_1 + i)], zulauf_1[i]);
        Zulauf_1_Werte(z);
        Text(z[kBSB], BSB_Code());
        Messung(z[kBSB], BSB_Basis());
        Text(z[kFracht], "e");
        z[kFracht].rwert = p_.BSB_Fracht;
        // The limit must be set after `Text`, because `Text` resets it to a blank.
        z[kFracht].slim = o_.Leistungsgrenzen[3];
        Text(z[kEW], "f");
        z[kEW].rwert = p_.Einwohnerwerte;
        // The design size is printed without decimals.
        z[kEW].slim = Zahl_formatieren(double(q_.anlage.Ausbaugroesse), 0, q_.trenner);
        Text(z[kPges], P_Code());
        Messung(z[kPges], B_Pges);
        Text(z[kCSB], "g2");
        Messung(z[kCSB], B_CSB);
        Text(z[kN], N_Code());
        Messung(z[kN], N_Basis());
        const char* ablauf[] = {"k", "l", "m", "n", "o", "p", "q"};
        for (int i = 0; i < 7; ++i)
            Text(z[std::size_t(kAblauf + i)], ablauf[i]);
        // Effluent rows 8 and 9 (entries 19 and 20) have fixed texts instead of catalog texts.
        z[19] = {"Rest-Fracht", "kg/d", " "};
        z[20] = {"Wirkgrad", "%", " "};
        const char* zulauf_2[] = {"zf", "zg", "zh", "zi"};
        for (int i = 0; i < 4; ++i)
            Text(z[std::size_t(kZulauf_2 + i)], zulauf_2[i]);
        // Copies must come last so that entries 41..46 receive the filled BSB, load, P-ges, CSB, N
        // and population-equivalent rows.
        const int kopien[] = {kBSB, kFracht, kPges, kCSB, kN, kEW};
        for (int i = 0; i < 6; ++i)
            z[std::size_t(kZulauf_3 + i)] = z[std::size_t(kopien[i])];
        return z;
    }

    Leistungsberichtinhalt Inhalt() const {
        Leistungsberichtinhalt b;
        b.Zeilen = Zeilen();
        b.Variablen = Variablen();
        b.Ganzzahlen = {{"rg7-BSB/BSBBio", o_.rg7.Element},
                        {"rg8-NH4/NGES", o_.rg8.Element},
                        {"rg9-P/PBio", o_.rg9.Element}};
        b.Wahrheitswerte = {{"rg7=BSB", o_.rg7.Element == 0},
                            {"rg8=NH4", o_.rg8.Element == 0},
                            {"rg9=P", o_.rg9.Element == 0},
                            {"BSB-Umrechnung", q_.vergleich.BSB_Umrechnung},
                            {"P-Umrechnung", q_.vergleich.P_Umrechnung}};
        // The order of this list is the order in which the tables are printed. `:T_SB` uses stage
        // texts 0..2 and `:T_NB` uses 3..4.
        b.Tabellen = {Zulauf_3(b.Zeilen),          Zulauf_1(b.Zeilen),          Zulauf_2(b.Zeilen),
                      Stufen(":T_SB", "SB", 0, 3), Stufen(":T_NB", "NB", 3, 2), Ablauf_1(b.Zeilen)};
        return b;
    }

private:
    std::string zahl(double wert, int dezimalen) const {
        return Zahl_formatieren(wert, dezimalen, q_.trenner);
    }
    // "j1"/"j2" for a whole year, "j1a"/"j2a" for a shorter period.
    std::string j(int n) const {
        // For example, a 12-month period gives "j1", while a 6-month period gives "j1a".
        return "j" + std::to_string(n) + (q_.vergleich.Monate == 12 ? "" : "a");
    }
    std::string BSB_Code() const {
        // A made conversion takes precedence over the option. Without it, `rg7` 0 gives "d1" and
        // any other value gives "d1a".
        return q_.vergleich.BSB_Umrechnung ? "d2" : o_.rg7.Element == 0 ? "d1" : "d1a";
    }
    std::string P_Code() const {
        return q_.vergleich.P_Umrechnung ? "i2" : o_.rg9.Element == 0 ? "i" : "i1";
    }
    std::string N_Code() const { return o_.rg8.Element == 1 ? "ht" : "h"; }
    // These bases must match the codes chosen above, so that each row's text describes the
    // measurement it prints.
    Basis N_Basis() const { return o_.rg8.Element == 1 ? B_Nges : B_NH4; }
    Basis BSB_Basis() const { return o_.rg7.Element == 1 ? B_BSB_Bio : B_BSB; }

    void Text(resource& r, const std::string& code) const {
        const Zeilentext t = q_.texte.suchen(code);
        r.txt = t.txt;
        r.einh = t.einh;
        r.slim = " ";
    }
    void Messung(resource& r, Basis b) const {
        // Takes the mean and count of base `b` as the record holds them, including any conversion
        // already applied to the record.
        r.rwert = p_.Messung_Mittel[b];
        r.anz = p_.Messung_Anzahl[b];
    }
    void Zulauf_1_Werte(Leistungszeilen& z) const {
        // The order matches the codes a, b1, b2, j1, j2 and c set in `Zeilen`.
        const double werte[] = {p_.TW_Max_Zulauf2, p_.TW_Max_Zulauf3,      p_.Tages_TW_Mittel,
                                p_.Gesamtzulauf,   p_.Monatsschmutzwasser, p_.Fremdwasseranteil};
        for (std::size_t i = 0; i < 6; ++i)
            z[kZulauf_1 + i].rwert = werte[i];
        // Only rows 1, 2 and 6 get limits, from limits 0..2; limit 3 belongs to the load row.
        z[kZulauf_1].slim = o_.Leistungsgrenzen[0];
        z[kZulauf_1 + 1].slim = o_.Leistungsgrenzen[1];
        z[kZulauf_1 + 5].slim = o_.Leistungsgrenzen[2];
    }

    Textfelder Variablen() const {
        Textfelder v{{"Leerfeld", " "}, {"Zeitraum", Zeitraumtext()}};
        // Empty when the summer-only option is off; otherwise the end year is appended to the
        // text.
        v.emplace_back("N-Verbindungen", o_.nur_Sommer_N
                                             ? "Stickstoffverb. im Ablauf nur vom 1.5.-31.10." +
                                                   std::to_string(q_.zeitraum.Endjahr)
                                             : "");
        Anlage(v);
        Zahlen(v);
        Zeilentexte(v);
        const auto& s = q_.vergleich.Bericht.Stufe;
        // For example, stages 2, 3 and 4 give "3,0" with a comma separator; for NB, stages 1 and 2
        // give 1.5.
        v.emplace_back("SB-Gesamt",
                       zahl((s[Ablauf::BSB] + s[Ablauf::CSB] + s[Ablauf::NH4]) / 3.0, 1));
        v.emplace_back("NB-Gesamt", zahl((s[Ablauf::Pges] + s[Ablauf::Nges]) / 2.0, 1));
        return v;
    }

    std::string Zeitraumtext() const {
        const Zeitraum& z = q_.zeitraum;
        // The month name and the year are separated by two spaces.
        const std::string start = Monatsname(z.Startmonat) + "  " + std::to_string(z.Startjahr);
        // A single-month period prints only its start.
        if (z.Startmonat == z.Endmonat && z.Startjahr == z.Endjahr)
            return "Zeitraum : " + start;
        return "Zeitraum : " + start + " bis " + Monatsname(z.Endmonat) + "  " +
               std::to_string(z.Endjahr);
    }

    void Anlage(Textfelder& v) const {
        const auto b = limits_ini::Betreiber_lesen(q_.limits_ini);
        const auto text = [](const IniDatei& ini, const TextSchluessel& k) {
            return ini.lese_text(k.sektion, k.name, k.vorgabe);
        };
        std::string klaerwerk = text(q_.server_ini, server_ini::Klaerwerk) + " / " +
                                server_ini::Landkreis_lesen(q_.server_ini);
        // The part-plant suffix is added only when the entry is not empty, with "Pumpwerk - " in
        // front of it for a pumping station.
        if (const auto teil = text(q_.limits_ini, limits_ini::Teilanlage); !teil.empty())
            klaerwerk +=
                " -- Teilanlage : " + std::string(q_.anlage.Pumpstation ? "Pumpwerk - " : "") +
                teil;
        const auto u = server_ini::Unterzeichner_lesen(q_.server_ini);
        v.insert(
            v.end(),
            {{"Betreiber_Gemeinde", b.Gemeinde},
             {"Betreiber_Strasse", b.Adresse},
             {"Betreiber_PLZ", b.PLZ},
             {"Betreiber_Ort", b.Ort},
             {"Betreiber_Tel", b.Tel},
             {"Betreiber_Fax", b.Fax},
             {"Betreiber_Klärwerk", klaerwerk},
             {"Anlage_Einwohner_Aktuell",
              "Angeschlossene Einwohner ca. " + text(q_.limits_ini, limits_ini::Einwohner)},
             {"Anlage_Abgabenummer", "Abgabe-Nr. " + text(q_.limits_ini, limits_ini::Abgabenummer)},
             {"Betriebsleiter", u.namen[0]},
             {"Gewässerschutzbeauftragter", u.namen[1]},
             {"Dienstvorgesetzter", u.namen[2]},
             {"Bürgermeister", u.buergermeister}});
    }

    void Zahlen(Textfelder& v) const {
        const auto& m = p_.Messung_Mittel;
        const auto& a = p_.Messung_Anzahl;
        v.insert(v.end(), {{"BSBFracht", zahl(p_.BSB_Fracht, 1)},
                           {"Ausbau", zahl(double(q_.anlage.Ausbaugroesse), 0)},
                           {"EinwoWerte", zahl(p_.Einwohnerwerte, 0)},
                           {"Bio-BSB", zahl(m[B_BSB], 1)},
                           {"Bio-CSB", zahl(m[B_CSB], 1)},
                           {"Bio-Nges", zahl(m[B_Nges], 1)},
                           {"Bio-Pges", zahl(m[B_Pges], 1)},
                           {"BSB", zahl(m[B_BSB_Bio], 1)},
                           {"Bio-NH4", zahl(m[B_NH4], 1)},
                           {"Bio-BSB_Anz", std::to_string(a[B_BSB])},
                           {"Bio-CSB_Anz", std::to_string(a[B_CSB])},
                           {"Bio-Nges_Anz", std::to_string(a[B_Nges])},
                           {"Bio-Pges_Anz", std::to_string(a[B_Pges])},
                           {"BSB_Anz", std::to_string(a[B_BSB_Bio])},
                           {"Bio-NH4_Anz", std::to_string(a[B_NH4])},
                           {"StromGes", zahl(q_.vergleich.StromGes, 0)},
                           {"StromBio", zahl(q_.vergleich.StromBio, 0)}});
    }

    void Zeilentexte(Textfelder& v) const {
        // The variable names are fixed while the codes vary with the options; for example,
        // "d1-txt" carries the text of whichever BSB code applies, and "g-txt" carries the text of
        // "g2".
        const std::pair<const char*, std::string> codes[] = {
            {"b1", "b1"},
            {"b2", "b2"},
            {"j1", j(1)},
            {"j2", j(2)},
            {"c", "c"},
            {"d1", BSB_Code()},
            {"e", "e"},
            {"f", "f"},
            {"i", P_Code()},
            {"g", "g2"},
            {"h", o_.rg8.Element == 1 ? "ht" : "h"}};
        for (const auto& [name, code] : codes) {
            const Zeilentext t = q_.texte.suchen(code);
            v.emplace_back(std::string(name) + "-txt", t.txt);
            v.emplace_back(std::string(name) + "-einh", t.einh);
        }
        v.emplace_back("SBNB-Text", q_.texte.suchen("sb").txt);
        // The count of the measurement each row prints.
        const auto& a = p_.Messung_Anzahl;
        // Each count is worded through the "d3" text, using the same base as the row it belongs
        // to.
        v.emplace_back("d1-anz", q_.texte.gezaehlt("d3", a[BSB_Basis()]));
        v.emplace_back("i-anz", q_.texte.gezaehlt("d3", a[B_Pges]));
        v.emplace_back("g-anz", q_.texte.gezaehlt("d3", a[B_CSB]));
        v.emplace_back("h-anz", q_.texte.gezaehlt("d3", a[N_Basis()]));
    }

    // Gives each row three text fields and one numeric field, all prefixed with the table name;
    // the value is rounded to one decimal.
    static Tabellenzeile Zeile(const char* tabelle, const resource& r) {
        const std::string t = tabelle;
        return {{{t + "_Text", r.txt}, {t + "_Einheit", r.einh}, {t + "_Grenzwert", r.slim}},
                {{t + "_Messwerte", gerundet(r.rwert)}}};
    }

    Leistungstabelle Zulauf_3(const Leistungszeilen& z) const {
        Leistungstabelle t{":T_Zulauf_3", {}};
        for (std::size_t i = 0; i < 6; ++i) {
            const resource& r = z[kZulauf_3 + i];
            Tabellenzeile zeile = Zeile("Zulauf_3", r);
            // A count below 1 prints as a blank.
            zeile.Texte.emplace_back("Zulauf_3_Anzahl", r.anz < 1 ? " " : std::to_string(r.anz));
            t.Zeilen.push_back(std::move(zeile));
        }
        return t;
    }

    Leistungstabelle Zulauf_1(const Leistungszeilen& z) const {
        Leistungstabelle t{":T_Zulauf_1", {}};
        for (std::size_t i = 0; i < 6; ++i)
            t.Zeilen.push_back(Zeile("Zulauf_1", z[kZulauf_1 + i]));
        return t;
    }

    Leistungstabelle Zulauf_2(const Leistungszeilen& z) const {
        Leistungstabelle t{":T_Zulauf_2", {}};
        // Values below 0.001 print as a blank; others print with two decimals.
        const auto wert = [&](double w) { return w < 0.001 ? std::string(" ") : zahl(w, 2); };
        for (std::size_t zeile = 0; zeile < 4; ++zeile) {
            const resource& r = z[kZulauf_2 + zeile];
            Tabellenzeile tz{{{"Zulauf_2_Text", r.txt}, {"Zulauf_2_Einheit", r.einh}}, {}};
            for (std::size_t j = 0; j < kAblaufparameter; ++j) {
                const Zulaufwerte& w = q_.vergleich.Zulauf[j];
                // Row 0 shows the mean, row 1 the pre-clarification mean, row 2 the count and row
                // 3 the load, with one column for each of the seven parameters.
                const std::string zelle = zeile == 0   ? wert(w.Mittel)
                                          : zeile == 1 ? wert(w.Vorklaerung_Mittel)
                                          : zeile == 2
                                              ? (w.Anzahl > 0 ? std::to_string(w.Anzahl) : " ")
                                              : wert(w.Fracht);
                tz.Texte.emplace_back("Zulauf_2_" + std::to_string(j + 1), zelle);
            }
            t.Zeilen.push_back(std::move(tz));
        }
        return t;
    }

    // Stage s of a column: "0..." + threshold 1, threshold s - 1 + "..." +
    // threshold s, "> " + threshold 4.
    static std::string Bereich(const std::array<std::string, 5>& t, std::size_t s) {
        // With thresholds "5", "10", "15" and "20": stage 1 gives "0...5", stage 3 gives "10...15"
        // and stage 5 gives "> 20". The fifth entry is never read.
        if (s == 1)
            return "0..." + t[0];
        if (s == 5)
            return "> " + t[3];
        return t[s - 2] + "..." + t[s - 1];
    }

    Leistungstabelle Stufen(const char* name, const std::string& art, std::size_t erste,
                            std::size_t spalten) const {
        Leistungstabelle t{name, {}};
        // Always five stage rows, each with `spalten` columns taken from consecutive stage texts
        // starting at `erste`.
        for (std::size_t s = 1; s <= 5; ++s) {
            Tabellenzeile z{{{art + "-Stufe", std::to_string(s)}}, {}};
            for (std::size_t k = 0; k < spalten; ++k)
                z.Texte.emplace_back(art + "-" + std::to_string(k + 1),
                                     Bereich(o_.Stufentexte[erste + k], s));
            t.Zeilen.push_back(std::move(z));
        }
        return t;
    }

    // Cell of effluent parameter i in row `zeile` (1..9).
    std::string Ablaufzelle(int zeile, std::size_t i) const {
        const auto& g = q_.vergleich.Bericht;
        const bool gemessen = p_.Ablauf_Anzahl[i] >= 1;
        const auto klein = [&](double w) { return w < 0.0001 ? std::string(" ") : zahl(w, 2); };
        // An empty cell where the parameter has no such figure, a blank one
        // where it has no measurement in the period.
        const auto falls = [&](bool vorhanden, const std::string& text) {
            // "" means the parameter has no such figure, and " " means it has the figure but no
            // measurement in the period.
            return !vorhanden ? std::string() : gemessen ? text : std::string(" ");
        };
        const auto stelle = Frachtstelle(i);
        switch (zeile) {
        case 1:
            // For example, 24 prints as "24h" and 0 as "Sp".
            return g.Probenart[i] == 0 ? "Sp" : std::to_string(g.Probenart[i]) + "h";
        case 2:
            return gemessen ? std::to_string(p_.Ablauf_Anzahl[i]) : " ";
        case 3:
            return klein(p_.Ablauf_Max[i]);
        case 4:
            return klein(p_.Ablauf_Mittel[i]);
        case 5:
            // A limit of 999.0 counts as none and gives an empty cell. This row does not depend on
            // whether the parameter was measured.
            return ohne_Grenzwert(i) || g.Grenzwert[i] == 999.0 ? "" : zahl(g.Grenzwert[i], 2);
        case 6:
            return falls(!ohne_Grenzwert(i), std::to_string(p_.Ablauf_Ueberschreitungen[i]));
        case 7:
            return falls(!ohne_Grenzwert(i), std::to_string(g.Stufe[i]));
        case 8:
            // NH4-N, NO3-N and NO2-N have no slot and get an empty cell.
            return falls(stelle.has_value(), stelle ? zahl(p_.FraAbl_Mittel[*stelle], 2) : "");
        default:
            return falls(stelle.has_value(), stelle ? zahl(p_.Abbau_Mittel[*stelle], 2) : "");
        }
    }

    Leistungstabelle Ablauf_1(const Leistungszeilen& z) const {
        Leistungstabelle t{":T_Ablauf_1", {}};
        for (int zeile = 1; zeile <= 9; ++zeile) {
            // Rows 1..9 read entries 12..20 of the row table.
            const resource& r = z[std::size_t(kAblauf + zeile - 1)];
            Tabellenzeile tz{{{"Ablauf_1_Text", r.txt}, {"Ablauf_1_Einheit", r.einh}}, {}};
            for (std::size_t i = 0; i < kAblaufparameter; ++i)
                tz.Texte.emplace_back("Ablauf_1_" + std::to_string(i + 1), Ablaufzelle(zeile, i));
            t.Zeilen.push_back(std::move(tz));
        }
        return t;
    }

    const Berichtsquellen& q_;
    const monat::Monatsergebnis& p_;
    const Leistungsoptionen& o_;
};

// The fields with their sample values, as the template designer shows them.
const Tabellenzeile& Musterfelder() {
    // Built once on first use; the returned reference is to this function-local static.
    static const Tabellenzeile muster = [] {
        Tabellenzeile m{{{"Zulauf_1_Text", "Zulauf_1_Text"},
                         {"Zulauf_1_Einheit", "Zulauf_1_Einheit"},
                         {"Zulauf_1_Grenzwert", "15.5"},
                         {"Zulauf_3_Text", "Zulauf_3_Text"},
                         {"Zulauf_3_Einheit", "Zulauf_3_Einheit"},
                         {"Zulauf_3_Anzahl", "3"},
                         {"Zulauf_3_Grenzwert", "12.5"},
                         {"Zulauf_2_Text", "Zulauf_2_Text"},
                         {"Zulauf_2_Einheit", "Zulauf_2_Einheit"},
                         {"Ablauf_1_Text", "Ablauf_1_Text"},
                         {"Ablauf_1_Einheit", "Ablauf_1_Einheit"},
                         {"Ablauf_1_8", " "},
                         {"SB-Stufe", "1"},
                         {"SB-1", "0..5"},
                         {"SB-2", "0..30"},
                         {"SB-3", "0..1"},
                         {"NB-Stufe", "1"},
                         {"NB-1", "0..0,5"},
                         {"NB-2", "0..8"}},
                        {{"Zulauf_1_Messwerte", 10.5}, {"Zulauf_3_Messwerte", 8.2}}};
        // Numbers each of the seven parameter columns; "Ablauf_1_8" is already set to a blank
        // above.
        for (int i = 1; i <= 7; ++i) {
            m.Texte.emplace_back("Zulauf_2_" + std::to_string(i), std::to_string(i));
            m.Texte.emplace_back("Ablauf_1_" + std::to_string(i), std::to_string(i));
        }
        return m;
    }();
    return muster;
}

void Felder_setzen(bericht::Berichtsjob& job, const Tabellenzeile& z, char trenner,
                   const bericht::Fehlermeldung& melden) {
    // Text fields go in first, then the numeric fields with the separator.
    for (const auto& [name, text] : z.Texte)
        bericht::DefineTextFields(job, name, text, melden);
    for (const auto& [name, wert] : z.Zahlen)
        bericht::DefineRealFields(job, name, wert, trenner, melden);
}

} // namespace

Leistungszeilen Leistungszeilen_fuellen(const Berichtsquellen& q) {
    return Bauer(q).Zeilen();
}

Leistungsberichtinhalt Leistungsbericht_bauen(const Berichtsquellen& q) {
    auto inhalt = Bauer(q).Inhalt();
    // `Inhalt` leaves the default separator, so the sources' separator is copied here.
    inhalt.Trenner = q.trenner;
    return inhalt;
}

void Leistungsbericht_definieren(bericht::Berichtsjob& job, const Leistungsberichtinhalt& inhalt,
                                 const bericht::Fehlermeldung& melden) {
    job.Definition_beginnen();
    for (const auto& [name, text] : inhalt.Variablen)
        if (const int code = job.Variable(name, text); code != 0 && melden)
            melden("LlDefineVariable " + name + ": Fehler " + std::to_string(code));
    for (const auto& [name, wert] : inhalt.Ganzzahlen)
        bericht::DefineIntegerVars(job, name, wert, melden);
    for (const auto& [name, wert] : inhalt.Wahrheitswerte)
        bericht::DefineBoolVars(job, name, wert, melden);
    // The sample fields are defined in the definition phase, so that the designer can show every
    // table field.
    Felder_setzen(job, Musterfelder(), inhalt.Trenner, melden);
}

bool Leistungsbericht_drucken(bericht::Berichtsjob& job, const Leistungsberichtinhalt& inhalt,
                              const bericht::Fehlermeldung& melden) {
    Leistungsbericht_definieren(job, inhalt, melden);
    // Every table is switched off before the page starts, so that none prints before its turn.
    for (const auto& t : inhalt.Tabellen)
        job.Tabelle_aktivieren(t.Name, false);
    job.Seite();
    bool vollstaendig = true;
    // One table at a time, each below the one before.
    for (const auto& t : inhalt.Tabellen) {
        job.Tabelle_aktivieren(t.Name, true);
        for (std::size_t i = 0; i < t.Zeilen.size(); ++i) {
            Felder_setzen(job, t.Zeilen[i], inhalt.Trenner, melden);
            // A failed row is reported with its one-based number and does not stop the rest; any
            // failure makes the result false.
            if (const int code = job.Zeile_drucken(); code != 0) {
                vollstaendig = false;
                if (melden)
                    melden("Zeile " + std::to_string(i + 1) + " von " + t.Name +
                           " konnte nicht gedruckt werden: Fehler " + std::to_string(code));
            }
        }
        job.Tabelle_aktivieren(t.Name, false);
    }
    return vollstaendig;
}

} // namespace tavona::leistung
