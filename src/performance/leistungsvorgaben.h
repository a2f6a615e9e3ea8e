#pragma once
// What the dialog of the performance comparison starts with and what the
// user chooses in it: sampling types, the inflow measurements used, the
// seasonal rule of the N compounds, the performance limits and the stage
// ranges printed. `Leistungsvorgaben_lesen` gives the dialog's start and the
// unattended run's choices alike.

#include <array>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::leistung {

// One option group of the page "Messungen": the chosen item and whether the
// user may change it.
struct Wahl {
    int Element = 0;
    bool frei = true;
};

struct Leistungsoptionen {
    // rg1..rg6, rg10 (BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges, N-ges):
    // 0 "  2 h", 1 "24 h", 2 "SP".
    std::array<int, 7> Probenwahl{};
    Wahl rg7; // BSB: 0 " Zulauf", 1 "Ablauf Vorklärung"
    Wahl rg8; // nitrogen: 0 " NH4-N", 1 " Nges / Ges.N-Total"
    Wahl rg9; // P-ges: 0 " Zulauf", 1 "Ablauf Vorklärung"
    // cbN: N exceedances only from 1 May to 31 October.
    bool nur_Sommer_N = true;
    // LeiGr1..LeiGr4 as the edits show them: dry-weather inflow l/s,
    // dry-weather daily inflow m³/d, extraneous-water share %, BSB load kg/d.
    std::array<std::string, 4> Leistungsgrenzen{"0", "0", "0", "0"};
    // The stage thresholds as texts, five per substance: BSB, CSB, NH4-N
    // (grid "Gr_Sauer") and P-ges, N-ges ("Gr_Naehr"). Edits change only the
    // ranges printed.
    std::array<std::array<std::string, 5>, 5> Stufentexte{};
    // Measurement base index 4 for this report: `MesZul6` for rg9 item 0,
    // `MesZulBio6` for item 1. The plant's own base 4, which later monthly
    // evaluations use, is never changed by this choice.
    int Messbasis4 = 0;
};

// The dialog's opening: messages and the state of " Ansicht".
struct Vorgabenstand {
    Leistungsoptionen optionen;
    bool Ansicht_frei = true;
    // "Hinweis :" / `lb_NoBio` shown: influent and pre-clarification roles
    // of CSB, N-ges or P-ges are both set and the same.
    bool Hinweis_Vorklaerung = false;
};

// Reads LIMITS.INI ("Leistungsgrenzen" LeiGr1..4, RG7, RG8, the stage texts),
// applies the choice rules of the measurements and shows their messages:
// "Index für BSB-Zulauf fehlt!" and the like, "Fehler 1 in <InitStufenStr> !",
// and at the end "Bitte stellen Sie noch Ihre Grenzwerte ein !" when a limit
// is 0. A limit that is no number reads and is written back as "0".
// `messbasis` is the plant's measurement base (element n - 1 = base n).
Vorgabenstand Leistungsvorgaben_lesen(Einstellungsdatei& limits, const katalog::Indexrollen& rollen,
                                      const std::array<int, 6>& messbasis, Dialoge& dialoge);

// Base index 4 for an rg9 choice (the click on "P-Ges").
int Messbasis4_fuer(const katalog::Indexrollen& rollen, int rg9);

// A stage text split at "|" into at most five pieces; a text beginning
// with "|" shows "Fehler 1 in <InitStufenStr> !" and gives no pieces.
std::array<std::string, 5> Stufentext_teilen(const std::string& text, Dialoge& dialoge);

} // namespace tavona::leistung
