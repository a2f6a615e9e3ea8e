/*
 * Produces the demo's self-monitoring files: the authority's empty yearly table, the binding of
 * its rows to internal variables, and a year of AQS comparison entries. The table and the binding
 * both walk kVorgabe in order, so table row k and binding line k name the same parameter, and rows
 * past its 21 entries are empty in both. The two text files are assembled as UTF-8 with CRLF line
 * ends and converted to Windows-1252 at the end. The AQS bytes are the concatenated output of the
 * entry writer.
 */
#include "server/demo_eigenueberwachung.h"

#include "core/kalender.h"
#include "core/win1252.h"
#include "ekvo/aqs_eintrag.h"

#include <array>
#include <vector>

namespace tavona::server {
namespace {

// Twelve months, sum, unit, code and name fill columns 0..15; columns 16..26 stay empty. 100
// parameter rows follow the heading row, giving 101 lines.
constexpr int kSpalten = 27, kZeilen = 100;

// `variable` is the number the binding file writes for this parameter's row.
struct Vorgabezeile {
    const char* name;
    const char* einheit;
    const char* kennung;
    int variable; // bound in the demo
};

// The parameters the authority asks for, in its order.
constexpr std::array<Vorgabezeile, 21> kVorgabe = {{
    {"Abwassermenge gesamt", "m³", "Q-GES", 6},
    {"Schmutzwassermenge", "m³", "Q-SW", 7},
    {"Fremdwasseranteil", "%", "FW", 9},
    {"Trockenwettertage", "d", "TW-T", 1},
    {"Regentage", "d", "RW-T", 87},
    {"BSB5 Zulauf Mittel", "mg/l", "BSB-Z", 40},
    {"BSB5 Ablauf Anzahl", "", "BSB-AN", 42},
    {"BSB5 Ablauf Mittel", "mg/l", "BSB-AM", 43},
    {"BSB5 Ablauf Maximum", "mg/l", "BSB-AX", 44},
    {"CSB Zulauf Mittel", "mg/l", "CSB-Z", 47},
    {"CSB Ablauf Anzahl", "", "CSB-AN", 49},
    {"CSB Ablauf Mittel", "mg/l", "CSB-AM", 50},
    {"CSB Ablauf Maximum", "mg/l", "CSB-AX", 51},
    {"NH4-N Ablauf Mittel", "mg/l", "NH4-AM", 64},
    {"NH4-N Ablauf Maximum", "mg/l", "NH4-AX", 65},
    {"Nges Ablauf Mittel", "mg/l", "NGES-AM", 71},
    {"Nges Ablauf Maximum", "mg/l", "NGES-AX", 72},
    {"Pges Ablauf Mittel", "mg/l", "PGES-AM", 57},
    {"Pges Ablauf Maximum", "mg/l", "PGES-AX", 58},
    {"Einwohnerwerte", "EW", "EW", 10},
    {"Auslastung", "%", "AUSL", 11},
}};

// Cells are joined by TAB and the last one ends the line with CRLF, so an all-empty row is still
// 26 tabs and a line end.
std::string Zeile(std::array<std::string, kSpalten> zellen) {
    std::string z;
    for (int s = 0; s < kSpalten; ++s)
        z += zellen[std::size_t(s)] + (s + 1 < kSpalten ? "\t" : "\r\n");
    return z;
}

// The two values of one parameter in one comparison, each with its qualifier text, written
// unchanged.
struct Messpaar {
    const char *em, *lm, *em_zusatz, *lm_zusatz;
};

} // namespace

// The heading row takes the first three letters of each month name, then the labels of columns
// 12..15.
std::string Eigenueberwachung_vorlage() {
    std::array<std::string, kSpalten> kopf{};
    for (int m = 1; m <= 12; ++m)
        kopf[std::size_t(m - 1)] = Monatsname(m).substr(0, 3);
    kopf[12] = "Summe";
    kopf[13] = "Einheit";
    kopf[14] = "Kennung";
    kopf[15] = "Parameter";
    std::string text = Zeile(kopf);
    // Only rows 0..20 get unit, code and name; rows 21..99 are written as empty lines so the table
    // always has 100 parameter rows.
    for (int r = 0; r < kZeilen; ++r) {
        std::array<std::string, kSpalten> z{};
        if (r < int(kVorgabe.size())) {
            z[13] = kVorgabe[std::size_t(r)].einheit;
            z[14] = kVorgabe[std::size_t(r)].kennung;
            z[15] = kVorgabe[std::size_t(r)].name;
        }
        text += Zeile(z);
    }
    return utf8_nach_win1252(text);
}

// Each line holds the name, the row number k, the constant 1, the variable and the name again; row
// 1 gives "Abwassermenge gesamt", 1, 1, 6 and the name. Rows 22..100 bind variable 0 with empty
// names.
std::string Eigenbindung_Demo() {
    std::string text;
    for (int k = 1; k <= kZeilen; ++k) {
        const bool belegt = k <= int(kVorgabe.size());
        const Vorgabezeile* v = belegt ? &kVorgabe[std::size_t(k - 1)] : nullptr;
        text += std::string(belegt ? v->name : "") + "\t" + std::to_string(k) + "\t1\t" +
                std::to_string(belegt ? v->variable : 0) + "\t" + (belegt ? v->name : "") + "\r\n";
    }
    return utf8_nach_win1252(text);
}

std::string AQS_Demo(int jahr) {
    // Parameters as "Parameterliste_AQS.txt" lists them.
    const std::array<std::pair<const char*, const char*>, 8> parameter = {{
        {"CSB", "mg/l"},
        {"BSB5", "mg/l"},
        {"NH4-N", "mg/l"},
        {"NO3-N", "mg/l"},
        {"Nges anorg.", "mg/l"},
        {"Pges", "mg/l"},
        {"AFS", "mg/l"},
        {"pH-Wert", "-"},
    }};
    // Four comparisons of the eight parameters in list order; values are text with decimal commas,
    // and an empty value may come with a qualifier such as "nicht" or "<".
    const std::array<std::array<Messpaar, 8>, 4> werte = {{
        {{{"38", "41", "", ""},
          {"6", "5", "", ""},
          {"1,8", "2,1", "", ""},
          {"7,9", "8,4", "", ""},
          {"10,2", "10,9", "", ""},
          {"0,62", "0,58", "", ""},
          {"9", "8", "", ""},
          {"7,4", "7,5", "", ""}}},
        {{{"31", "29", "", ""},
          {"4", "3", "<", "<"},
          {"0,4", "", "", "nicht"},
          {"6,2", "6,0", "", ""},
          {"7,1", "6,8", "", ""},
          {"0,48", "0,51", "", ""},
          {"6", "5", "", ""},
          {"7,6", "7,6", "", ""}}},
        {{{"27", "30", "", ""},
          {"3", "3", "<", "<"},
          {"0,2", "0,3", "", ""},
          {"5,1", "5,6", "", ""},
          {"5,9", "6,4", "", ""},
          {"0,41", "0,39", "", ""},
          {"5", "", "", "<"},
          {"7,7", "7,6", "", ""}}},
        {{{"42", "45", "", ""},
          {"7", "8", "", ""},
          {"3,2", "3,0", "", ""},
          {"8,8", "9,1", "", ""},
          {"12,6", "12,9", "", ""},
          {"0,71", "0,74", "", ""},
          {"11", "12", "", ""},
          {"7,3", "7,3", "", ""}}},
    }};
    // Remarks per comparison; the second comparison has none, so its remark slots keep their
    // defaults.
    const std::array<std::vector<const char*>, 4> bemerkungen = {{
        {"Mischprobe 24 h, geteilt im Labor", "Kühlkette eingehalten"},
        {},
        {"Trockenwetter seit 5 Tagen", "LM: AFS unter Bestimmungsgrenze",
         "Küvettentest Charge 2207"},
        {"Regenereignis am Vortag", "Probenahme durch Fremdlabor"},
    }};
    // The comparisons fall on the 14th of March, June, September and November of `jahr`.
    const int monate[] = {3, 6, 9, 11};
    std::string bytes;
    for (std::size_t e = 0; e < werte.size(); ++e) {
        ekvo::AQSEintrag eintrag;
        // Positions count from 0 in comparison order.
        eintrag.Position = int(e);
        eintrag.Datum = Datum_kodieren(jahr, monate[e], 14);
        for (std::size_t k = 0; k < parameter.size(); ++k) {
            ekvo::AQSZeile& z = eintrag.Zeilen[k];
            const Messpaar& m = werte[e][k];
            // Parameter numbers count from 1 in list order, paired with name, unit and the
            // measured pair.
            z = {int(k + 1), parameter[k].first, parameter[k].second, m.em,
                 m.lm,       m.em_zusatz,        m.lm_zusatz};
        }
        for (std::size_t i = 0; i < bemerkungen[e].size(); ++i)
            eintrag.Bemerkungen[i] = bemerkungen[e][i];
        // Entries are appended in comparison order into one byte string.
        bytes += ekvo::AQSEintrag_schreiben(eintrag);
    }
    return bytes;
}

} // namespace tavona::server
