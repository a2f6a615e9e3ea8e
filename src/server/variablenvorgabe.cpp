/*
 * Builds the default list of internal variables: a map from index to name, unit and decimals,
 * filled from a fixed table plus repeated per-substance groups, then written as 100 tab-separated
 * lines. Indices the map lacks (12, 88 to 91, 93 to 100) come out as lines with empty name and
 * unit and one decimal, the Variable defaults. The text is built as UTF-8 and converted to
 * Windows-1252 at the end, so ³ and umlauts reach the file in that encoding.
 */
#include "server/variablenvorgabe.h"

#include "core/win1252.h"

#include <array>
#include <map>

namespace tavona::server {
namespace {

struct Variable {
    std::string Name, Einheit;
    // Decimals; 1 is also what the unnamed lines get.
    int NK = 1;
};

// Names fit the 30 characters a variable keeps.

// The seven figures of one substance from its first number on: influent and
// effluent count, mean and maximum, and the total inflow on the day of the
// effluent maximum.
void Stoffgruppe(std::map<int, Variable>& v, int erste, const std::string& stoff) {
    // Effluent mean and maximum get two decimals against one for influent; counts and the inflow
    // get none.
    const std::array<Variable, 7> gruppe = {{{stoff + " Zulauf Anzahl", "", 0},
                                             {stoff + " Zulauf Mittel", "mg/l", 1},
                                             {stoff + " Zulauf Max.", "mg/l", 1},
                                             {stoff + " Ablauf Anzahl", "", 0},
                                             {stoff + " Ablauf Mittel", "mg/l", 2},
                                             {stoff + " Ablauf Max.", "mg/l", 2},
                                             {"Zulauf bei " + stoff + "-Max.", "m³/d", 0}}};
    // Example: erste 39 fills 39 to 45, so the groups below sit seven apart at 39, 46, 53, 60 and
    // 67.
    for (int i = 0; i < 7; ++i)
        v[erste + i] = gruppe[std::size_t(i)];
}

void Frachtgruppe(std::map<int, Variable>& v, int erste, const std::string& stoff) {
    // Four consecutive indices from erste: 23 gives 23 to 26, so the load groups sit four apart.
    v[erste] = {stoff + "-Fracht Zulauf", "kg/d", 1};
    v[erste + 1] = {stoff + "-Fracht Zul. Biologie", "kg/d", 1};
    v[erste + 2] = {stoff + "-Fracht Ablauf", "kg/d", 1};
    v[erste + 3] = {stoff + "-Abbauleistung", "%", 1};
}

std::map<int, Variable> Variablen() {
    // Indices missing here are filled by the group calls below or stay unnamed.
    std::map<int, Variable> v = {
        {1, {"TW-Tage", "d", 0}},
        {2, {"Tages-TW-Mittel", "m³/d", 1}},
        {3, {"Anzahl TW-Zulaufwerte", "", 0}},
        {4, {"Max. Trockenwetterzulauf [h]", "m³/h", 1}},
        {5, {"Max. Trockenwetterzulauf", "m³/d", 1}},
        {6, {"Gesamtzulauf", "m³", 0}},
        {7, {"Monatsschmutzwasser", "m³", 0}},
        {8, {"Summe Zulauf TW-Tage", "m³", 0}},
        {9, {"Fremdwasseranteil", "%", 1}},
        {10, {"Einwohnerwerte", "EW", 0}},
        {11, {"Auslastung", "%", 1}},
        {13, {"Nachtzufluss", "l/s", 2}},
        {14, {"Min. TW-Zulauf", "l/s", 2}},
        {15, {"Tag des min. TW-Zulaufs", "", 0}},
        {16, {"SB-Stufe BSB", "", 0}},
        {17, {"SB-Stufe CSB", "", 0}},
        {18, {"SB-Stufe NH4-N", "", 0}},
        {19, {"SB-Stufen gesamt", "", 0}},
        {20, {"NB-Stufe N-ges", "", 0}},
        {21, {"NB-Stufe P-ges", "", 0}},
        {22, {"NB-Stufen gesamt", "", 0}},
        {74, {"Absetzbare Stoffe Anzahl", "", 0}},
        {75, {"Absetzbare Stoffe Mittel", "ml/l", 2}},
        {76, {"Absetzbare Stoffe Max.", "ml/l", 2}},
        {77, {"Abfiltrierbare Stoffe Anzahl", "", 0}},
        {78, {"Abfiltrierbare Stoffe Mittel", "mg/l", 1}},
        {79, {"Abfiltrierbare Stoffe Max.", "mg/l", 1}},
        {80, {"Tag des max. TW-Zulaufs [h]", "", 0}},
        {81, {"Tag des max. TW-Zulaufs", "", 0}},
        {82, {"Min. Zulauf entscheid. Tag", "l/s", 2}},
        {83, {"Entscheidender TW-Tag", "", 0}},
        {84, {"TW-Tage über Zulaufgrenze 2", "", 0}},
        {85, {"TW-Stundenwerte über Grenze 1", "", 0}},
        {86, {"Stundenwerte über Grenze 3", "", 0}},
        {87, {"Regentage", "d", 0}},
        {92, {"Klassifizierte Tage", "d", 0}},
    };
    // Loads of BSB (23..26), CSB, P-ges and N-ges.
    Frachtgruppe(v, 23, "BSB");
    Frachtgruppe(v, 27, "CSB");
    Frachtgruppe(v, 31, "P-ges");
    Frachtgruppe(v, 35, "N-ges");
    // Five concentration groups against four load groups: NH4-N has concentrations but no loads.
    Stoffgruppe(v, 39, "BSB");
    Stoffgruppe(v, 46, "CSB");
    Stoffgruppe(v, 53, "P-ges");
    Stoffgruppe(v, 60, "NH4-N");
    Stoffgruppe(v, 67, "N-ges");
    return v;
}

} // namespace

std::string Variablenliste_vorgabe() {
    const auto variablen = Variablen();
    std::string text;
    // Always 100 lines, index 1 to 100, whether or not the index has a name.
    for (int nr = 1; nr <= 100; ++nr) {
        const auto it = variablen.find(nr);
        // An index without entry becomes a default Variable, so index 12 gives the line TAB TAB 12
        // TAB 1.
        const Variable v = it == variablen.end() ? Variable{} : it->second;
        text += v.Name + "\t" + v.Einheit + "\t" + std::to_string(nr) + "\t" +
                std::to_string(v.NK) + "\r\n";
    }
    // Converted once at the end, after all lines with their CR LF are joined.
    return utf8_nach_win1252(text);
}

} // namespace tavona::server
