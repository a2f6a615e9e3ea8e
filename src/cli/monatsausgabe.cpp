/*
 * Turns a month's evaluation into the figures the month output prints. Bloecke groups derived
 * figures into titled blocks, Parameterliste picks the parameters to list along with the statistic
 * fields each one fills, and Feldwert reads one field of a parameter's statistics through that
 * field mask. Every value that was not computed or has no data is an empty optional, made by wenn
 * or Rollenmittel, so callers can print it as blank. A pump station gets no blocks and none of the
 * evaluation's own figures; it gets only catalogue parameters with values.
 */
#include "cli/monatsausgabe.h"

#include "catalogue/anlagenkatalog.h"
#include "month/monat_auswerten.h"
#include "month/rollenindex.h"

#include <array>

namespace tavona::cli {
namespace {

using katalog::Rollengruppe;

// Cuts trailing blanks off catalogue text; an empty or all-blank text gives an empty string.
std::string ohne_Fuellzeichen(const std::string& text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
}

// The evaluation's own figures carry no catalogue record.
struct Eigene_Zahl {
    const char* Name;
    const char* Einheit;
    int Dezimalen;
    unsigned Felder;
};
// There is one entry per reserved figure, looked up as kEigeneZahlen[index - 181] in
// Parameterliste, so the order must follow the index order. Felder is the mask of fields Feldwert
// returns; an entry with 0 is still listed, but every field is empty.
constexpr std::array<Eigene_Zahl, 9> kEigeneZahlen = {{
    {"Anzahl TW-Tage", "d", 0, F_Summe | F_Anzahl}, // wet days, dry-weather days
    {"Gesamtzulauf", "m³", 0, F_Summe | F_Anzahl | F_Mittel},
    {"Monatsschmutzwasser", "m³", 0, F_Summe},
    {"TW-Zulauf m³/Tag", "m³/d", 0, F_alle},
    {"Fremdwasser", "%", 1, F_Mittel},
    {"TW-Zulauf m³/Std.", "m³/h", 0, F_Max | F_Summe | F_Anzahl | F_Ueberschreitungen},
    {"alt: Summe TW-Zulauf", "m³", 0, 0},
    {"MW-Zulauf m³/Std.", "m³/h", 0, F_Min | F_Max | F_Summe | F_Anzahl | F_Ueberschreitungen},
    {"Reserve Jahresbericht", "-", 0, 0},
}};

bool Pumpstation(const Monatsausgabe& a) {
    return a.anlage.anlage.Pumpstation;
}

// The month mean of a role's parameter; nothing without the role or values.
std::optional<double> Rollenmittel(const Monatsausgabe& a, Rollengruppe gruppe, int zeile) {
    // Rollenindex yields 0 when the plant has no parameter in that role and row, so index 0 is
    // never read as a parameter. A parameter without a single value has no mean to report.
    const int index = monat::Rollenindex(a.anlage.rollen, gruppe, zeile);
    if (index == 0 || a.m.Statistik[index].Anzahl == 0)
        return std::nullopt;
    return a.m.Statistik[index].Mittel;
}

std::optional<double> wenn(bool bedingung, double wert) {
    return bedingung ? std::optional(wert) : std::nullopt;
}

Block Tage(const Monatsausgabe& a) {
    const auto& tw = a.m.TW;
    return {"tage",
            "Tage",
            {{"trockenwetter", "Trockenwettertage", tw.TW_Tage, "", 0},
             {"regen", "Regentage", tw.Regentage, "", 0},
             {"ohne_schluessel", "Tage ohne Wetterschlüssel", tw.ohne_Schluessel, "", 0}}};
}

Block Fremdwasser(const Monatsausgabe& a) {
    const auto& f = a.m.Fremdwasser;
    const auto& e = a.m.Ergebnis;
    // The minimum's inflow figures are shown only when a deciding minimum was found, and the day
    // only when it is a day number of 1 or more.
    const bool minimum = f.entscheidend.gefunden();
    return {"fremdwasser",
            "Fremdwasser",
            {{"min_tw_zulauf", "Min. TW-Zulauf", wenn(minimum, f.entscheidend.Min), "l/s", 2},
             {"gezu_bei_min", "Gesamtzulauf am Tag des Minimums",
              wenn(minimum, f.entscheidend.GeZuBeiMin), "m³/d", 2},
             {"tag", "Tag des Minimums", wenn(f.entscheidend.Tag >= 1, f.entscheidend.Tag), "", 0},
             {"nachtzufluss", "Nachtzufluss (EW+Ind)", f.Nachtzufluss, "l/s", 2},
             {"anteil", "Fremdwasseranteil", f.Anteil, "%", 1},
             {"volumen", "Fremdwasservolumen", f.Volumen, "m³/d", 1},
             {"tages_tw_mittel", "Tages-TW-Mittel", f.Tages_TW_Mittel, "m³/d", 1},
             // -1 in the record: neither dry-weather days nor estimates.
             {"monatsschmutzwasser", "Monatsschmutzwasser",
              wenn(e.Monatsschmutzwasser >= 0.0, e.Monatsschmutzwasser), "m³", 0}}};
}

Block Frachten(const Monatsausgabe& a) {
    static constexpr const char* kStoffe[] = {"BSB", "CSB", "P-ges", "N-ges"};
    struct Gruppe {
        Rollengruppe rolle;
        const char* praefix;
        const char* text;
        const char* einheit;
    };
    static constexpr Gruppe kGruppen[] = {
        {Rollengruppe::FraZul, "FraZul", "Zulauffracht", "kg/d"},
        {Rollengruppe::FraZulBio, "FraZulBio", "Fracht Zulauf Biologie", "kg/d"},
        {Rollengruppe::FraAbl, "FraAbl", "Ablauffracht", "kg/d"},
        {Rollengruppe::Abbau, "Abbau", "Abbauleistung", "%"},
    };
    // The BSB load of the influent role, else of the biology's.
    const bool zulauf = monat::Rollenindex(a.anlage.rollen, Rollengruppe::FraZul, 1) > 0;
    // BSB_Fracht must stay the first figure, because Bloecke reads it through front(). FraZulBio
    // is used only when no FraZul row 1 parameter exists at all, not when that parameter exists
    // but has no values.
    Block b{
        "frachten",
        "Frachten",
        {{"BSB_Fracht", "BSB-Fracht",
          Rollenmittel(a, zulauf ? Rollengruppe::FraZul : Rollengruppe::FraZulBio, 1), "kg/d", 1}}};
    // Four role groups times four rows add 16 figures after it, and row k pairs with kStoffe[k -
    // 1]. For example, Abbau row 2 gives key Abbau2, caption "Abbauleistung CSB" and unit %.
    for (const auto& g : kGruppen)
        for (int zeile = 1; zeile <= 4; ++zeile)
            b.Zahlen.push_back({g.praefix + std::to_string(zeile),
                                std::string(g.text) + " " + kStoffe[zeile - 1],
                                Rollenmittel(a, g.rolle, zeile), g.einheit, 1});
    return b;
}

Block Stufen(const Monatsausgabe& a) {
    const auto& e = a.m.Ergebnis;
    // A substance without effluent values has no stage of its own; the totals
    // are those of the month result, which counts it as stage 1.
    const auto stufe = [&](int ablaufzeile, double wert) {
        return wenn(Rollenmittel(a, Rollengruppe::MesAbl, ablaufzeile).has_value(), wert);
    };
    return {"stufen",
            "Stufen",
            {{"SB_BSB", "Sauerstoffbedarf BSB", stufe(1, e.SB_Stufen[0]), "", 0},
             {"SB_CSB", "Sauerstoffbedarf CSB", stufe(2, e.SB_Stufen[1]), "", 0},
             {"SB_NH4N", "Sauerstoffbedarf NH4-N", stufe(3, e.SB_Stufen[2]), "", 0},
             {"SB_gesamt", "Sauerstoffbedarf gesamt", e.SB_Stufen[3], "", 0},
             {"NB_Nges", "Nährstoffbelastung N-ges", stufe(7, e.NB_Stufen[0]), "", 0},
             {"NB_Pges", "Nährstoffbelastung P-ges", stufe(6, e.NB_Stufen[1]), "", 0},
             {"NB_gesamt", "Nährstoffbelastung gesamt", e.NB_Stufen[2], "", 0}}};
}

} // namespace

std::vector<Block> Bloecke(const Monatsausgabe& a) {
    // A pump station has no loads, stages or extraneous-water result, so its output has no blocks.
    if (Pumpstation(a))
        return {};
    Block frachten = Frachten(a);
    // Population equivalents and utilisation come from the BSB load.
    const bool fracht = frachten.Zahlen.front().Wert.has_value();
    const auto& f = a.m.Frachten;
    return {
        Tage(a),
        Fremdwasser(a),
        std::move(frachten),
        {"einwohnerwerte", "Einwohnerwerte", {{"", "", wenn(fracht, f.Einwohnerwerte), "EW", 0}}},
        {"auslastung", "Auslastung", {{"", "", wenn(fracht, f.Auslastung), "%", 1}}},
        Stufen(a)};
}

std::vector<Parameterangabe> Parameterliste(const Monatsausgabe& a) {
    std::vector<Parameterangabe> liste;
    // Every index from 1 to 249 is visited in order, so the list comes out sorted by index.
    for (int index = 1; index <= 249; ++index) {
        if (katalog::ist_reserviert(index)) {
            if (Pumpstation(a))
                continue;
            // Per the header, the reserved indices are 181..189, and the table's nine entries
            // cover them in order.
            const auto& z = kEigeneZahlen[std::size_t(index - 181)];
            liste.push_back({index, z.Name, z.Einheit, z.Dezimalen, z.Felder});
        } else if (a.m.Statistik[index].Anzahl > 0) {
            const auto* eintrag = a.anlage.katalog.eintrag_von(index);
            liste.push_back({index, eintrag ? ohne_Fuellzeichen(eintrag->Name) : "",
                             eintrag ? ohne_Fuellzeichen(eintrag->Einheit) : "",
                             a.anlage.katalog.parameter(index).Dezimalen,
                             // The weather key has no mean.
                             index == 1 ? F_alle & ~F_Mittel : F_alle});
        }
    }
    return liste;
}

std::optional<double> Feldwert(const Parameterangabe& p, const monat::Parameterstatistik& s,
                               Feld feld) {
    // A field outside the parameter's mask is empty, whatever the statistics hold.
    if ((p.Felder & feld) == 0)
        return std::nullopt;
    switch (feld) {
    case F_Min:
        // 99999 and -99999 are treated as the values an extreme keeps when no value set it, so
        // those read as empty.
        return wenn(s.Min < 99999.0, s.Min);
    case F_Max:
        return wenn(s.Max > -99999.0, s.Max);
    case F_Summe:
        return s.Summe;
    case F_Mittel:
        return s.Mittel;
    case F_Anzahl:
        return s.Anzahl;
    case F_Ueberschreitungen:
        return s.Ueberschreitungen;
    default:
        return std::nullopt;
    }
}

} // namespace tavona::cli
