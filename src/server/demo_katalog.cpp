/*
 * Builds the two demo catalogues in memory and turns them into the text of the three catalogue
 * files. Every row goes through P, which fills a Katalogsatz with a shared field width and, when a
 * formula is given, stores the formula's text in the record while keeping the Demoformel next to
 * it. Katalog_Musterstadt and Katalog_Talweg list their rows in the order they are written, add
 * the groups and the annual report columns, and Musterstadt also appends the reserved annual
 * records. The columns point at records through Jahresstatistik keys. XNAM32, XGRUP and JPARM32
 * serialise the stored vectors, and satz looks a record up by index.
 */
#include "server/demo_katalog.h"

#include "catalogue/gruppendatei.h"
#include "catalogue/satzfolge.h"
#include "server/demo_anlagen.h"
#include "server/demo_wetter.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace tavona::server::demo {
namespace {

// Report option bits: what the monthly report shows of a parameter.
constexpr std::uint8_t kMin = 0x01, kMax = 0x02, kAnzahl = 0x04, kSumme = 0x08, kMittel = 0x10,
                       kUeberschreitungen = 0x20;
// kVerlauf reports min, max and mean (0x13), kMenge adds the monthly sum (0x1B), and kGrenzwert
// adds the count and the exceedances (0x37), for values checked against a limit.
constexpr std::uint8_t kVerlauf = kMin | kMax | kMittel;
constexpr std::uint8_t kMenge = kVerlauf | kSumme;
constexpr std::uint8_t kGrenzwert = kVerlauf | kAnzahl | kUeberschreitungen;

// Every record built by P carries this same Stellen value, so rows differ only in Dezimalen.
constexpr std::uint8_t kStellen = 12;

// A lower and upper bound. One type serves both the entry range and the warning range of a row.
struct Bereich {
    double unten, oben;
};

// One row of a catalogue: index, group, name, unit, the monthly report
// headings, entry and warning limits, decimals, report options and formula.
Demoparameter P(int index, int gruppe, const char* name, const char* einheit,
                std::array<const char*, 3> kopf, Bereich eingabe, Bereich warnung, int dezimalen,
                std::uint8_t optionen, std::optional<Demoformel> formel = std::nullopt) {
    // Index and group are narrowed to 16 bits, so both must fit. The reserved annual records, the
    // highest indices shown here, stop at 189.
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = std::int16_t(gruppe);
    s.Name = name;
    s.Einheit = einheit;
    s.Kopftexte = {kopf[0], kopf[1], kopf[2]};
    s.Eingabe_unten = eingabe.unten;
    s.Eingabe_oben = eingabe.oben;
    s.Warnung_unten = warnung.unten;
    s.Warnung_oben = warnung.oben;
    s.Stellen = kStellen;
    s.Dezimalen = std::uint8_t(dezimalen);
    s.Berichtsoptionen = optionen;
    // Rows without a formula leave Formel at whatever the Katalogsatz default is.
    if (formel)
        s.Formel = formel->text();
    // The Demoformel is returned beside the record, so the written formula text and the formula
    // object come from one value.
    return {s, formel};
}

// Both plants share the weather rows.
Demoparameter Wetterzeile(int index, int gruppe) {
    // The entry and warning ranges both span kTrocken..kGewitter. There are no decimals, and only
    // the count is reported.
    return P(index, gruppe, "Wetterschlüssel", "", {"Wetter", "", ""}, {kTrocken, kGewitter},
             {kTrocken, kGewitter}, 0, kAnzahl);
}

// Entry up to 150 mm, warning above 40 mm, one decimal. The monthly report shows the maximum and
// the sum.
Demoparameter Niederschlagszeile(int index, int gruppe) {
    return P(index, gruppe, "Niederschlag", "mm", {"Nieder-", "schlag", "mm"}, {0, 150}, {0, 40}, 1,
             kMax | kSumme);
}

// The annual base values 181..189 of the evaluations: reserved records of
// the group "Jahresbericht", never entered in the day view.
void Jahreswerte(std::vector<Demoparameter>& p, int gruppe) {
    // Each reserved annual value needs only a name, a unit and its decimals; everything else is
    // fixed in the loop below.
    struct Jahreswert {
        const char* name;
        const char* einheit;
        int dezimalen;
    };
    constexpr Jahreswert kWerte[] = {
        {"Anzahl TW-Tage", "d", 0},        {"Gesamtzulauf", "m³", 0},
        {"Jahresschmutzwasser", "m³", 0},  {"TW-Zulauf m³/Tag", "m³/d", 0},
        {"Fremdwasser", "%", 1},           {"TW-Zulauf m³/Std.", "m³/h", 0},
        {"alt: Summe TW-Zulauf", "m³", 0}, {"MW-Zulauf m³/Std.", "m³/h", 0},
        {"Reserve Jahresbericht", "-", 0},
    };
    // Indices are assigned consecutively, so the nine entries take 181..189 in the order of
    // kWerte. Inserting or reordering an entry shifts every later index, and the Jahresstatistik
    // keys naming 181..188 in Katalog_Musterstadt would then point at other values.
    int index = 181;
    // Empty headings, a 0..1e9 range and options 0, so these records contribute nothing to the
    // monthly report.
    for (const auto& w : kWerte)
        p.push_back(P(index++, gruppe, w.name, w.einheit, {"", "", ""}, {0, 1e9}, {0, 1e9},
                      w.dezimalen, 0));
}

} // namespace

// Linear search in file order. The first record with a matching index wins, and the returned
// reference is only valid while `parameter` is not modified.
const katalog::Katalogsatz& Demokatalog::satz(int index) const {
    for (const auto& p : parameter)
        if (p.satz.Index == index)
            return p.satz;
    // Lookup fails loudly rather than returning a default record.
    throw std::out_of_range("Index " + std::to_string(index) + " ist nicht im Demokatalog.");
}

// Copies every record in file order, reserved annual records included, and writes them together.
// Only the formula text already stored in each record reaches the file.
std::string Demokatalog::XNAM32() const {
    std::vector<katalog::Katalogsatz> saetze;
    for (const auto& p : parameter)
        saetze.push_back(p.satz);
    return katalog::Saetze_schreiben(saetze);
}

// Each group becomes one line of number, name and an empty third field, kept in the order of
// `gruppen`.
std::string Demokatalog::XGRUP() const {
    katalog::Gruppendatei datei;
    for (const auto& [nummer, name] : gruppen)
        datei.Zeilen.push_back({nummer, name, ""});
    return datei.schreiben();
}

// The annual columns are written by the same Saetze_schreiben call used for the parameter records.
std::string Demokatalog::JPARM32() const {
    return katalog::Saetze_schreiben(jahresspalten);
}

// Formats the code followed by the index padded to three digits: ("Sum", 182) gives "Sum182", and
// ("Max", 5) gives "Max005". An index above 999 produces more digits. snprintf truncates anything
// longer than 15 characters instead of overrunning the buffer.
std::string Jahresstatistik(const char* code, int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%03d", code, index);
    return text;
}

// The plant uses ten groups, about sixty regular rows, the nine reserved annual records and
// twenty-two annual report columns.
Demokatalog Katalog_Musterstadt() {
    using namespace musterstadt;
    using F = Demoformel;
    // Group numbers run 1..10 in enum order. `gruppen` further down reuses these values, so the
    // numbers in the records and in the group file match.
    enum {
        kWetter = 1,
        kZulauf,
        kLabor,
        kVorklaerung,
        kAblauf,
        kFrachten,
        kLeistung,
        kEnergie,
        kBetrieb,
        kJahresbericht
    };
    // Every load row uses this one range for both entry and warning.
    constexpr Bereich kFracht{0, 100000};
    // The integer division truncates. For example, with 50000 and 60 the result would be 3000
    // kg/d. The Auslastung row divides by this value.
    constexpr long long kBemessungsfracht = kAusbaugroesse * kBSB_je_Einwohner / 1000; // kg/d

    Demokatalog k;
    // The order of this list is the record order in XNAM32. The effluent rows take their warning
    // tops from the plant's limit constants and use kGrenzwert, so exceedances are counted.
    // Zulauf_max warns at kQmax_Sekunde, the same bound the simulated plant clamps its peak inflow
    // to. Rows with a Demoformel get their values from the indices passed to it rather than from
    // entry.
    k.parameter = {
        Wetterzeile(Wetter, kWetter),
        P(Lufttemperatur, kWetter, "Lufttemperatur", "°C", {"Luft-", "temp.", "°C"}, {-30, 45},
          {-20, 38}, 1, kVerlauf),
        Niederschlagszeile(Niederschlag, kWetter),
        P(Regentag, kWetter, "Regentag", "-", {"Regen-", "tag", ""}, {0, 1}, {0, 1}, 0, kSumme,
          F::Ab_Grenze(Niederschlag, 0.5)),

        P(Zulauf_min, kZulauf, "Zulauf min.", "l/s", {"Zulauf", "min.", "l/s"}, {0, 500}, {5, 300},
          1, kVerlauf),
        P(Zulauf_max, kZulauf, "Zulauf max.", "l/s", {"Zulauf", "max.", "l/s"}, {0, 500},
          {5, kQmax_Sekunde}, 1, kGrenzwert),
        P(Zulauf, kZulauf, "Zulaufmenge", "m³/d", {"Zulauf-", "menge", "m³/d"}, {0, 40000},
          {1500, 15000}, 0, kMenge),
        P(Zulauf_Monatssumme, kZulauf, "Zulaufsumme im Monat", "m³", {"Zulauf-", "summe", "m³"},
          {0, 1e6}, {0, 1e6}, 0, kMax, F::Monatssumme(Zulauf)),

        P(pH_Zulauf, kLabor, "pH-Wert Zulauf", "-", {"pH", "Zulauf", ""}, {0, 14}, {6.5, 9.5}, 1,
          kVerlauf),
        P(Temperatur_Zulauf, kLabor, "Abwassertemperatur Zulauf", "°C", {"Temp.", "Zulauf", "°C"},
          {0, 35}, {8, 25}, 1, kVerlauf),
        P(BSB_Zulauf, kLabor, "BSB5 Zulauf", "mg/l", {"BSB5", "Zulauf", "mg/l"}, {0, 2000},
          {50, 800}, 0, kVerlauf | kAnzahl),
        P(CSB_Zulauf, kLabor, "CSB Zulauf", "mg/l", {"CSB", "Zulauf", "mg/l"}, {0, 4000},
          {100, 1600}, 0, kVerlauf | kAnzahl),
        P(NH4_Zulauf, kLabor, "NH4-N Zulauf", "mg/l", {"NH4-N", "Zulauf", "mg/l"}, {0, 200},
          {5, 100}, 1, kVerlauf),
        P(NO3_Zulauf, kLabor, "NO3-N Zulauf", "mg/l", {"NO3-N", "Zulauf", "mg/l"}, {0, 50}, {0, 10},
          1, kVerlauf),
        P(P_Zulauf, kLabor, "P-ges Zulauf", "mg/l", {"P-ges", "Zulauf", "mg/l"}, {0, 50}, {1, 25},
          1, kVerlauf),
        P(N_Zulauf, kLabor, "N-ges Zulauf", "mg/l", {"N-ges", "Zulauf", "mg/l"}, {0, 250},
          {10, 120}, 1, kVerlauf),

        P(BSB_Vorklaerung, kVorklaerung, "BSB5 Ablauf Vorklärung", "mg/l",
          {"BSB5", "Abl. VK", "mg/l"}, {0, 2000}, {30, 600}, 0, kVerlauf),
        P(CSB_Vorklaerung, kVorklaerung, "CSB Ablauf Vorklärung", "mg/l",
          {"CSB", "Abl. VK", "mg/l"}, {0, 4000}, {60, 1200}, 0, kVerlauf),
        P(P_Vorklaerung, kVorklaerung, "P-ges Ablauf Vorklärung", "mg/l",
          {"P-ges", "Abl. VK", "mg/l"}, {0, 50}, {1, 20}, 1, kVerlauf),
        P(N_Vorklaerung, kVorklaerung, "N-ges Ablauf Vorklärung", "mg/l",
          {"N-ges", "Abl. VK", "mg/l"}, {0, 250}, {10, 110}, 1, kVerlauf),

        P(BSB_Ablauf, kAblauf, "BSB5 Ablauf", "mg/l", {"BSB5", "Ablauf", "mg/l"}, {0, 200},
          {0, kGrenzwert_BSB}, 1, kGrenzwert),
        P(CSB_Ablauf, kAblauf, "CSB Ablauf", "mg/l", {"CSB", "Ablauf", "mg/l"}, {0, 500},
          {0, kGrenzwert_CSB}, 0, kGrenzwert),
        P(NH4_Ablauf, kAblauf, "NH4-N Ablauf", "mg/l", {"NH4-N", "Ablauf", "mg/l"}, {0, 100},
          {0, kGrenzwert_NH4}, 2, kGrenzwert),
        P(NO3_Ablauf, kAblauf, "NO3-N Ablauf", "mg/l", {"NO3-N", "Ablauf", "mg/l"}, {0, 100},
          {0, 15}, 1, kVerlauf),
        P(NO2_Ablauf, kAblauf, "NO2-N Ablauf", "mg/l", {"NO2-N", "Ablauf", "mg/l"}, {0, 10}, {0, 1},
          2, kVerlauf),
        P(P_Ablauf, kAblauf, "P-ges Ablauf", "mg/l", {"P-ges", "Ablauf", "mg/l"}, {0, 20},
          {0, kGrenzwert_P}, 2, kGrenzwert),
        P(N_Ablauf, kAblauf, "N-ges Ablauf", "mg/l", {"N-ges", "Ablauf", "mg/l"}, {0, 100},
          {0, kGrenzwert_NGes}, 1, kGrenzwert),
        P(AFS_Ablauf, kAblauf, "Abfiltrierbare Stoffe Ablauf", "mg/l", {"AFS", "Ablauf", "mg/l"},
          {0, 500}, {0, 30}, 0, kVerlauf),
        P(Ablaufprobe, kAblauf, "Ablaufprobe genommen", "-", {"Probe", "Ablauf", ""}, {0, 1},
          {0, 1}, 0, kSumme, F::Vorhanden(CSB_Ablauf)),

        P(BSB_Fracht_Zulauf, kFrachten, "BSB5-Fracht Zulauf", "kg/d",
          {"BSB5-Fr.", "Zulauf", "kg/d"}, kFracht, kFracht, 1, kVerlauf,
          F::Fracht(BSB_Zulauf, Zulauf)),
        P(BSB_Fracht_Vorklaerung, kFrachten, "BSB5-Fracht Ablauf VK", "kg/d",
          {"BSB5-Fr.", "Abl. VK", "kg/d"}, kFracht, kFracht, 1, kVerlauf,
          F::Fracht(BSB_Vorklaerung, Zulauf)),
        P(BSB_Fracht_Ablauf, kFrachten, "BSB5-Fracht Ablauf", "kg/d",
          {"BSB5-Fr.", "Ablauf", "kg/d"}, kFracht, kFracht, 1, kVerlauf,
          F::Fracht(BSB_Ablauf, Zulauf)),
        P(CSB_Fracht_Zulauf, kFrachten, "CSB-Fracht Zulauf", "kg/d", {"CSB-Fr.", "Zulauf", "kg/d"},
          kFracht, kFracht, 1, kVerlauf, F::Fracht(CSB_Zulauf, Zulauf)),
        P(CSB_Fracht_Vorklaerung, kFrachten, "CSB-Fracht Ablauf VK", "kg/d",
          {"CSB-Fr.", "Abl. VK", "kg/d"}, kFracht, kFracht, 1, kVerlauf,
          F::Fracht(CSB_Vorklaerung, Zulauf)),
        P(CSB_Fracht_Ablauf, kFrachten, "CSB-Fracht Ablauf", "kg/d", {"CSB-Fr.", "Ablauf", "kg/d"},
          kFracht, kFracht, 1, kVerlauf, F::Fracht(CSB_Ablauf, Zulauf)),
        P(N_Fracht_Zulauf, kFrachten, "N-ges-Fracht Zulauf", "kg/d", {"N-Fracht", "Zulauf", "kg/d"},
          kFracht, kFracht, 1, kVerlauf, F::Fracht(N_Zulauf, Zulauf)),
        P(N_Fracht_Vorklaerung, kFrachten, "N-ges-Fracht Ablauf VK", "kg/d",
          {"N-Fracht", "Abl. VK", "kg/d"}, kFracht, kFracht, 1, kVerlauf,
          F::Fracht(N_Vorklaerung, Zulauf)),
        P(N_Fracht_Ablauf, kFrachten, "N-ges-Fracht Ablauf", "kg/d", {"N-Fracht", "Ablauf", "kg/d"},
          kFracht, kFracht, 1, kVerlauf, F::Fracht(N_Ablauf, Zulauf)),
        P(P_Fracht_Zulauf, kFrachten, "P-ges-Fracht Zulauf", "kg/d", {"P-Fracht", "Zulauf", "kg/d"},
          kFracht, kFracht, 2, kVerlauf, F::Fracht(P_Zulauf, Zulauf)),
        P(P_Fracht_Vorklaerung, kFrachten, "P-ges-Fracht Ablauf VK", "kg/d",
          {"P-Fracht", "Abl. VK", "kg/d"}, kFracht, kFracht, 2, kVerlauf,
          F::Fracht(P_Vorklaerung, Zulauf)),
        P(P_Fracht_Ablauf, kFrachten, "P-ges-Fracht Ablauf", "kg/d", {"P-Fracht", "Ablauf", "kg/d"},
          kFracht, kFracht, 2, kVerlauf, F::Fracht(P_Ablauf, Zulauf)),

        P(Abbau_BSB, kLeistung, "Abbauleistung BSB5", "%", {"Abbau", "BSB5", "%"}, {0, 100},
          {90, 100}, 1, kGrenzwert, F::Abbau(BSB_Zulauf, BSB_Ablauf)),
        P(Abbau_CSB, kLeistung, "Abbauleistung CSB", "%", {"Abbau", "CSB", "%"}, {0, 100},
          {80, 100}, 1, kGrenzwert, F::Abbau(CSB_Zulauf, CSB_Ablauf)),
        P(Abbau_P, kLeistung, "Abbauleistung P-ges", "%", {"Abbau", "P-ges", "%"}, {0, 100},
          {80, 100}, 1, kGrenzwert, F::Abbau(P_Zulauf, P_Ablauf)),
        P(Abbau_N, kLeistung, "Abbauleistung N-ges", "%", {"Abbau", "N-ges", "%"}, {0, 100},
          {70, 100}, 1, kGrenzwert, F::Abbau(N_Zulauf, N_Ablauf)),
        P(Einwohnerwerte, kLeistung, "Einwohnerwerte (BSB5)", "EW", {"Einwohner-", "werte", "EW"},
          {0, 1e6}, {0, kAusbaugroesse}, 0, kVerlauf,
          F::Skaliert(BSB_Fracht_Zulauf, 1000, kBSB_je_Einwohner)),
        P(Auslastung, kLeistung, "Auslastung (BSB5)", "%", {"Aus-", "lastung", "%"}, {0, 1000},
          {0, 100}, 1, kGrenzwert, F::Skaliert(BSB_Fracht_Zulauf, 100, kBemessungsfracht)),

        P(Stromzaehler, kEnergie, "Stromzähler gesamt", "kWh", {"Zähler", "Strom", "kWh"},
          {0, 9999999}, {0, 9999999}, 0, kMax),
        P(Strom, kEnergie, "Stromverbrauch gesamt", "kWh/d", {"Strom", "gesamt", "kWh/d"},
          {0, 100000}, {0, 5000}, 0, kMenge, F::Differenz(Stromzaehler)),
        P(Stromzaehler_Biologie, kEnergie, "Stromzähler Biologie", "kWh",
          {"Zähler", "Biologie", "kWh"}, {0, 9999999}, {0, 9999999}, 0, kMax),
        P(Strom_Biologie, kEnergie, "Stromverbrauch Biologie", "kWh/d",
          {"Strom", "Biologie", "kWh/d"}, {0, 100000}, {0, 3500}, 0, kMenge,
          F::Differenz(Stromzaehler_Biologie)),
        P(Strom_spezifisch, kEnergie, "Spez. Stromverbrauch", "kWh/m³",
          {"Strom", "spez.", "kWh/m³"}, {0, 10}, {0, 1}, 3, kVerlauf, F::Quotient(Strom, Zulauf)),

        P(Temperatur_Belebung, kBetrieb, "Abwassertemperatur Belebung", "°C",
          {"Temp.", "Belebung", "°C"}, {0, 35}, {8, 25}, 1, kVerlauf),
        P(pH_Ablauf, kBetrieb, "pH-Wert Ablauf", "-", {"pH", "Ablauf", ""}, {0, 14}, {6.5, 8.5}, 1,
          kVerlauf),
        P(Sauerstoff, kBetrieb, "Sauerstoff Belebung", "mg/l", {"O2", "Belebung", "mg/l"}, {0, 15},
          {0.5, 4}, 1, kVerlauf),
        P(Schlammvolumen, kBetrieb, "Schlammvolumen", "ml/l", {"SV", "Belebung", "ml/l"}, {0, 1000},
          {100, 600}, 0, kVerlauf),
        P(Trockensubstanz, kBetrieb, "Trockensubstanz Belebung", "g/l", {"TS", "Belebung", "g/l"},
          {0, 15}, {2, 5}, 2, kVerlauf),
        P(Schlammindex, kBetrieb, "Schlammindex", "ml/g", {"ISV", "Belebung", "ml/g"}, {0, 1000},
          {50, 150}, 0, kVerlauf, F::Quotient(Schlammvolumen, Trockensubstanz)),
        P(Faellmittel, kBetrieb, "Fällmitteldosierung", "l/d", {"Fäll-", "mittel", "l/d"},
          {0, 5000}, {0, 1000}, 0, kMenge),
        P(Ueberschussschlamm, kBetrieb, "Überschussschlamm", "m³/d", {"ÜS-", "Schlamm", "m³/d"},
          {0, 1000}, {0, 200}, 0, kMenge),
    };
    // The reserved records are appended after all regular rows, so they are the last records in
    // the file.
    Jahreswerte(k.parameter, kJahresbericht);
    // One name per enum value. A group number without an entry here would have no line in XGRUP.
    k.gruppen = {{kWetter, "Wetter"},          {kZulauf, "Zulauf"},
                 {kLabor, "Zulauf Labor"},     {kVorklaerung, "Vorklärung"},
                 {kAblauf, "Ablauf"},          {kFrachten, "Frachten"},
                 {kLeistung, "Abbauleistung"}, {kEnergie, "Energie"},
                 {kBetrieb, "Betrieb"},        {kJahresbericht, "Jahresbericht"}};
    // Each column has three heading lines, a unit and a statistic key. Keys 181..188 refer to the
    // reserved annual records; 189 appears in no column. All other keys name regular catalogue
    // indices.
    k.jahresspalten = {
        {{"TW-Tage", "", ""}, "d", Jahresstatistik("Anz", 181)},
        {{"Regen-", "tage", ""}, "d", Jahresstatistik("Sum", 181)},
        {{"Gesamt-", "zulauf", ""}, "m³", Jahresstatistik("Sum", 182)},
        {{"Jahres-", "schmutz-", "wasser"}, "m³", Jahresstatistik("Sum", 183)},
        {{"Fremd-", "wasser", ""}, "%", Jahresstatistik("Mit", 185)},
        {{"TW-Zulauf", "Maximum", ""}, "m³/d", Jahresstatistik("Max", 184)},
        {{"TW-Zulauf", "je TW-Tag", ""}, "m³/d", Jahresstatistik("Mit", 186)},
        {{"Summe", "TW-Zulauf", ""}, "m³", Jahresstatistik("Sum", 187)},
        {{"MW-Zulauf", "Maximum", ""}, "m³/h", Jahresstatistik("Max", 188)},
        {{"Zulauf", "Mittel", ""}, "m³/d", Jahresstatistik("Mit", Zulauf)},
        {{"Zulauf", "Minimum", ""}, "m³/d", Jahresstatistik("Min", Zulauf)},
        {{"Zulauf", "Maximum", ""}, "m³/d", Jahresstatistik("Max", Zulauf)},
        {{"Nieder-", "schlag", ""}, "mm", Jahresstatistik("Sum", Niederschlag)},
        {{"BSB5", "Ablauf", "Mittel"}, "mg/l", Jahresstatistik("Mit", BSB_Ablauf)},
        {{"CSB", "Ablauf", "Mittel"}, "mg/l", Jahresstatistik("Mit", CSB_Ablauf)},
        {{"CSB", "Ablauf", "Überschr."}, "Anzahl", Jahresstatistik("Ueb", CSB_Ablauf)},
        {{"NH4-N", "Ablauf", "Mittel"}, "mg/l", Jahresstatistik("Mit", NH4_Ablauf)},
        {{"NH4-N", "Ablauf", "Überschr."}, "Anzahl", Jahresstatistik("Ueb", NH4_Ablauf)},
        {{"N-ges", "Ablauf", "Mittel"}, "mg/l", Jahresstatistik("Mit", N_Ablauf)},
        {{"P-ges", "Ablauf", "Mittel"}, "mg/l", Jahresstatistik("Mit", P_Ablauf)},
        {{"Strom", "gesamt", ""}, "kWh", Jahresstatistik("Sum", Strom)},
        {{"Einwohner-", "werte", ""}, "EW", Jahresstatistik("Mit", Einwohnerwerte)},
    };
    // The catalogue is returned by value; satz references into it are tied to the returned object.
    return k;
}

// The pump station has three groups, eight rows and no reserved annual records, so every annual
// column refers to a regular index.
Demokatalog Katalog_Talweg() {
    using namespace talweg;
    // Group numbers 1..3, again shared between the records and `gruppen`.
    enum { kWetter = 1, kPumpwerk, kEnergie };
    Demokatalog k;
    k.parameter = {
        Wetterzeile(Wetter, kWetter),
        Niederschlagszeile(Niederschlag, kWetter),
        P(Foerdermenge, kPumpwerk, "Fördermenge", "m³/d", {"Förder-", "menge", "m³/d"}, {0, 10000},
          {50, 5000}, 0, kMenge),
        P(Laufzeit_Pumpe1, kPumpwerk, "Laufzeit Pumpe 1", "h/d", {"Laufzeit", "Pumpe 1", "h/d"},
          {0, 24}, {0, 20}, 1, kMenge),
        P(Laufzeit_Pumpe2, kPumpwerk, "Laufzeit Pumpe 2", "h/d", {"Laufzeit", "Pumpe 2", "h/d"},
          {0, 24}, {0, 20}, 1, kMenge),
        P(Stromzaehler, kEnergie, "Stromzähler", "kWh", {"Zähler", "Strom", "kWh"}, {0, 9999999},
          {0, 9999999}, 0, kMax),
        P(Strom, kEnergie, "Stromverbrauch", "kWh/d", {"Strom", "", "kWh/d"}, {0, 10000}, {0, 500},
          0, kMenge, Demoformel::Differenz(Stromzaehler)),
        P(Strom_spezifisch, kEnergie, "Spez. Energie", "kWh/m³", {"Energie", "spez.", "kWh/m³"},
          {0, 10}, {0, 1}, 3, kVerlauf, Demoformel::Quotient(Strom, Foerdermenge)),
    };
    // The group file lists the same three numbers as the enum.
    k.gruppen = {{kWetter, "Wetter"}, {kPumpwerk, "Pumpwerk"}, {kEnergie, "Energie"}};
    // Sums for the quantities and running times, and the mean for specific energy, where a sum
    // would be meaningless.
    k.jahresspalten = {
        {{"Förder-", "menge", ""}, "m³", Jahresstatistik("Sum", Foerdermenge)},
        {{"Förder-", "menge", "Mittel"}, "m³/d", Jahresstatistik("Mit", Foerdermenge)},
        {{"Förder-", "menge", "Maximum"}, "m³/d", Jahresstatistik("Max", Foerdermenge)},
        {{"Nieder-", "schlag", ""}, "mm", Jahresstatistik("Sum", Niederschlag)},
        {{"Laufzeit", "Pumpe 1", ""}, "h", Jahresstatistik("Sum", Laufzeit_Pumpe1)},
        {{"Laufzeit", "Pumpe 2", ""}, "h", Jahresstatistik("Sum", Laufzeit_Pumpe2)},
        {{"Strom", "", ""}, "kWh", Jahresstatistik("Sum", Strom)},
        {{"Energie", "spez.", ""}, "kWh/m³", Jahresstatistik("Mit", Strom_spezifisch)},
    };
    // Like Musterstadt, the catalogue goes back by value.
    return k;
}

} // namespace tavona::server::demo
