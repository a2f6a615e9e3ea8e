/*
 * Builds the stored selections of the demo plant Musterstadt: report templates that mark chosen
 * parameters, graph templates that give chosen parameters a scale setting, and the selective
 * display list of the day view. Both template builders fill a catalogue selection object addressed
 * by parameter index and return its serialized bytes. Auswahlvorlagen_Musterstadt pairs each
 * result with its file name.
 */
#include "server/demo_auswahl.h"

#include "catalogue/auswahldateien.h"
#include "server/demo_anlagen.h"

#include <initializer_list>

namespace tavona::server::demo {
namespace {

using namespace musterstadt;

// Parameter indices count from 1 while the `gewaehlt` slots count from 0, so BSB_Ablauf (36) sets
// slot 35; parameters not listed stay unselected.
std::string Berichtsvorlage(std::initializer_list<int> indizes) {
    katalog::Berichtsauswahl auswahl;
    for (int index : indizes)
        auswahl.gewaehlt[std::size_t(index - 1)] = true;
    return auswahl.schreiben();
}

struct Kurve {
    int index;
    katalog::Grafikeinstellung einstellung;
};

// Same index shift as in the report templates; parameters without a curve keep the default setting
// of a fresh `Grafikauswahl`.
std::string Grafikvorlage(std::initializer_list<Kurve> kurven) {
    katalog::Grafikauswahl auswahl;
    for (const auto& k : kurven)
        auswahl.einstellungen[std::size_t(k.index - 1)] = k.einstellung;
    return auswahl.schreiben();
}

// Scales of a graph: from zero, from minimum to maximum, or fixed bounds.
constexpr katalog::Grafikeinstellung kAbNull{0}, kMinMax{1};
// Mode 2 follows the two modes above; Fest(0, 15, 1) scales the NH4 effluent curve from 0 to 15 in
// steps of 1.
constexpr katalog::Grafikeinstellung Fest(double unten, double oben, double schritt) {
    return {2, unten, oben, schritt};
}

} // namespace

std::vector<std::pair<std::string, std::string>> Auswahlvorlagen_Musterstadt() {
    return {
        {"Ablaufwerte.CxP", Berichtsvorlage({Wetter, Zulauf, BSB_Ablauf, CSB_Ablauf, NH4_Ablauf,
                                             NO3_Ablauf, NO2_Ablauf, P_Ablauf, N_Ablauf})},
        {"Frachten.CxP",
         Berichtsvorlage({Zulauf, BSB_Fracht_Zulauf, CSB_Fracht_Zulauf, N_Fracht_Zulauf,
                          P_Fracht_Zulauf, BSB_Fracht_Ablauf, CSB_Fracht_Ablauf, N_Fracht_Ablauf,
                          P_Fracht_Ablauf, Einwohnerwerte, Auslastung})},
        {"Zulauf.CxG", Grafikvorlage({{Zulauf, kAbNull},
                                      {Niederschlag, kAbNull},
                                      {Zulauf_max, kAbNull},
                                      {CSB_Zulauf, kMinMax}})},
        {"Ablauf.CxG", Grafikvorlage({{CSB_Ablauf, Fest(0, 100, 10)},
                                      {NH4_Ablauf, Fest(0, 15, 1)},
                                      {P_Ablauf, Fest(0, 2, 0.2)},
                                      {Temperatur_Belebung, kMinMax}})},
    };
}

// Each index becomes one line of decimal text, in round order; Wetter gives "1" and Zulauf "61".
katalog::Selektionsdatei Selektion_Musterstadt() {
    katalog::Selektionsdatei datei;
    for (int index : {Wetter, Niederschlag, Zulauf, Zulauf_min, Zulauf_max, Stromzaehler,
                      Stromzaehler_Biologie, Temperatur_Belebung, Sauerstoff, Schlammvolumen})
        datei.Zeilen.push_back(std::to_string(index));
    return datei;
}

} // namespace tavona::server::demo
