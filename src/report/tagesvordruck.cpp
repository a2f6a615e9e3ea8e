/*
 * Reads the print settings for blank forms from the ini file and draws blank daily forms straight
 * onto a canvas. Each form has a title, the plant line, a row at each group change and, per known
 * parameter, its name, an underlined blank for the value and its unit. Rows run down column
 * blocks. A full last block starts a new page without repeating the head.
 */
#include "report/tagesvordruck.h"

#include "catalogue/katalog.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "report/berichtsformat.h"
#include "report/passend.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <cmath>

namespace tavona::bericht {

namespace {

constexpr const char* kSektion = "Tagesvordruck";
// The lowest y a row may use. It is compared against unscaled y, because rows step by unscaled
// line heights.
constexpr int kUnterkante = -1900;

} // namespace

Vordruckformat Vordruckformat_lesen(IniDatei& ini) {
    Vordruckformat f;
    // The defaults are 3 blocks, size 5 and scale "1".
    f.Druckspalten = int(ini.lese_ganzzahl(kSektion, "Druckspalten", 3));
    f.Druckgroesse = int(ini.lese_ganzzahl(kSektion, "Druckgroesse", 5));
    const std::string skalierung = ini.lese_text(kSektion, "Skalierung", "1");
    // An unreadable scale falls back to 1.0.
    f.Skalierung = Skalierung_lesen(skalierung).value_or(1.0);
    // The values are written back so the file holds every key. The scale is written as the text
    // that was read, not the parsed number, so an unreadable text stays in the file.
    ini.schreibe_ganzzahl(kSektion, "Druckspalten", f.Druckspalten);
    ini.schreibe_ganzzahl(kSektion, "Druckgroesse", f.Druckgroesse);
    ini.schreibe(kSektion, "Skalierung", skalierung);
    return f;
}

std::string Datum_lang(double datum) {
    static const char* const kTage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    const Datum d = Datum_dekodieren(datum);
    // The table starts at Sunday, so a Wochentag of 1 gives "Sonntag".
    return std::string(kTage[Wochentag(datum) - 1]) + ", " + std::to_string(d.tag) + ". " +
           Monatsname(d.monat) + " " + std::to_string(d.jahr);
}

void Tagesvordruck_zeichnen(Leinwand& leinwand, const katalog::Katalog& katalog,
                            const Eintragsliste& liste, double datum,
                            const std::string& anlagenzeile, const Vordruckformat& format) {
    const auto pos = [&](double wert) { return int(std::lround(wert / format.Skalierung)); };
    // The line height is ten times the print size, so size 5 gives 50.
    const int h = format.Druckgroesse * 10;
    // A block count below 1 is treated as one block.
    const int spalten = std::max(1, format.Druckspalten);
    int y = -50;
    int block = 0;
    const auto x = [&](double wert) { return block * pos(950) + pos(wert); };
    // Moves down one line. While y stays at or above -1900 the row remains in the current block.
    // Otherwise the next block, or a new page after the last block, starts at -(4h + 50): -250 for
    // h = 50.
    const auto zeile_fertig = [&] {
        y -= h;
        if (y >= kUnterkante) {
            return;
        }
        if (block + 1 >= spalten) {
            leinwand.neue_Seite();
            block = 0;
        } else {
            ++block;
        }
        y = -(4 * h + 50);
    };

    // The title and plant line are placed outside the block offset. Stepping y directly for them
    // means they never trigger a block or page change.
    DC_Textausgabe(leinwand, pos(780), y, "Tagesformular für " + Datum_lang(datum), h, false, 0,
                   kFett | kUnterstrichen);
    y -= h;
    DC_Textausgabe(leinwand, pos(120), y, anlagenzeile, h, false, 0, kFett);
    y -= h;
    int gruppe = -1;
    for (const Protokolleintrag& e : liste.Eintraege) {
        if (e.Gruppe != gruppe) {
            gruppe = e.Gruppe;
            DC_Textausgabe(leinwand, x(120), y, ohne_Randleer(katalog.gruppe(gruppe).Name), h,
                           false, 0, kFett);
            // The group row takes a line of its own.
            zeile_fertig();
        }
        const auto* eintrag = katalog.eintrag_von(e.Index);
        if (!eintrag) {
            // An entry unknown to the catalogue draws no row and uses no line.
            continue;
        }
        DC_Textausgabe(leinwand, x(550), y,
                       passend(leinwand, ohne_Randleer(eintrag->Name),
                               Schrift_aus_Stil(leinwand.Schriftname(), h, 0), pos(550) - pos(20)),
                       h, true, 0, 0);
        // Fifteen underlined spaces make the write-in line for the value.
        DC_Textausgabe(leinwand, x(850), y, std::string(15, ' '), h, true, 0, kUnterstrichen);
        DC_Textausgabe(leinwand, x(880), y, ohne_Randleer(eintrag->Einheit), h, false, 0, 0);
        zeile_fertig();
    }
}

} // namespace tavona::bericht
