/*
 * Reads and writes each report's format in the section that Sektion names, one key at a time, with
 * each key falling back to a default set of its own. Berichtsformat_lesen falls back to
 * Berichtsvorgabe. Dialogformat_lesen falls back to the struct's own defaults, with
 * Schriftgroesse2 taken from the Schriftgroesse just read. Skalierung is stored as text, and
 * Skalierung_lesen only turns it into a number when it is needed.
 */
#include "report/berichtsformat.h"

#include "core/ini_datei.h"
#include "core/zahlen.h"

namespace tavona::bericht {

// Jahresbericht leaves the switch and takes the return after it, so any value outside the enum
// also maps to "Jahresbericht". Berichtsvorgabe does the same.
std::string Sektion(Berichtsart art) {
    switch (art) {
    case Berichtsart::Tagesprotokoll:
        return "Tagesprotokoll";
    case Berichtsart::Statistik:
        return "Statistik";
    case Berichtsart::Monatsbericht:
        return "Monatsbericht";
    case Berichtsart::Jahresbericht:
        break;
    }
    return "Jahresbericht";
}

Berichtsformat Berichtsvorgabe(Berichtsart art) {
    switch (art) {
    case Berichtsart::Tagesprotokoll:
        // The values follow field order: both font sizes, screen columns and lines, print size,
        // print columns and lines, then the scale. Here that is 7 and 7, 2 columns of 20 lines on
        // screen, print size 4, and 3 columns of 50 lines on paper.
        return {7, 7, 2, 20, 4, 3, 50, "1,0"};
    case Berichtsart::Statistik:
        return {8, 8, 8, 20, 4, 1, 50, "1,0"};
    case Berichtsart::Monatsbericht:
        return {7, 8, 10, 1, 4, 13, 1, "1,0"};
    case Berichtsart::Jahresbericht:
        break;
    }
    return {8, 8, 8, 1, 4, 13, 1, "1,0"};
}

namespace {

Berichtsformat lesen(const IniDatei& ini, Berichtsart art, const Berichtsformat& vorgabe) {
    const std::string s = Sektion(art);
    // Each key falls back to `vorgabe` on its own, so a section that holds only one key keeps the
    // rest of the defaults.
    auto ganz = [&](const char* schluessel, int v) {
        return int(ini.lese_ganzzahl(s, schluessel, v));
    };
    Berichtsformat f;
    f.Schriftgroesse = ganz("Schriftgroesse", vorgabe.Schriftgroesse);
    f.Schriftgroesse2 = ganz("Schriftgroesse2", vorgabe.Schriftgroesse2);
    f.Bildspalten = ganz("Bildspalten", vorgabe.Bildspalten);
    f.Bildzeilen = ganz("Bildzeilen", vorgabe.Bildzeilen);
    f.Druckgroesse = ganz("Druckgroesse", vorgabe.Druckgroesse);
    f.Druckspalten = ganz("Druckspalten", vorgabe.Druckspalten);
    f.Druckzeilen = ganz("Druckzeilen", vorgabe.Druckzeilen);
    f.Skalierung = ini.lese_text(s, "Skalierung", vorgabe.Skalierung);
    return f;
}

} // namespace

Berichtsformat Berichtsformat_lesen(const IniDatei& ini, Berichtsart art) {
    return lesen(ini, art, Berichtsvorgabe(art));
}

Berichtsformat Dialogformat_lesen(const IniDatei& ini, Berichtsart art) {
    Berichtsformat vorgabe;
    // For example, a section with Schriftgroesse=9 and no Schriftgroesse2 gives 9 for both. lesen
    // then reads Schriftgroesse again and gets the same 9.
    vorgabe.Schriftgroesse =
        int(ini.lese_ganzzahl(Sektion(art), "Schriftgroesse", vorgabe.Schriftgroesse));
    vorgabe.Schriftgroesse2 = vorgabe.Schriftgroesse;
    return lesen(ini, art, vorgabe);
}

bool Berichtsformat_schreiben(IniDatei& ini, Berichtsart art, const Berichtsformat& f) {
    const std::string s = Sektion(art);
    // The && chain stops at the first failed write, and the keys written before it stay written.
    return ini.schreibe_ganzzahl(s, "Schriftgroesse", f.Schriftgroesse) &&
           ini.schreibe_ganzzahl(s, "Schriftgroesse2", f.Schriftgroesse2) &&
           ini.schreibe_ganzzahl(s, "Bildspalten", f.Bildspalten) &&
           ini.schreibe_ganzzahl(s, "Bildzeilen", f.Bildzeilen) &&
           ini.schreibe_ganzzahl(s, "Druckgroesse", f.Druckgroesse) &&
           ini.schreibe_ganzzahl(s, "Druckspalten", f.Druckspalten) &&
           ini.schreibe_ganzzahl(s, "Druckzeilen", f.Druckzeilen) &&
           ini.schreibe(s, "Skalierung", f.Skalierung);
}

std::optional<double> Skalierung_lesen(std::string_view text) {
    const auto wert = Zahl_umwandeln(text);
    // The negated comparison rejects NaN as well as zero and negative numbers.
    if (!wert || !(*wert > 0.0)) {
        return std::nullopt;
    }
    return wert;
}

} // namespace tavona::bericht
