// The evaluation as readable text: the parameter table, then the blocks of
// days, extraneous water, loads and stages. Numbers with the parameter's
// decimals and the decimal comma; a figure without data is "-".

#include "catalogue/anlagenkatalog.h"
#include "cli/monatsausgabe.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "month/monat_auswerten.h"

namespace tavona::cli {
namespace {

// Width in characters, not bytes: UTF-8 continuation bytes take no column.
std::size_t Breite(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string links(const std::string& text, std::size_t breite) {
    const std::size_t b = Breite(text);
    // Text that is too wide is not cut. It gets one trailing space so columns stay apart, and
    // later columns shift right. links("abc", 5) gives "abc  ".
    return b >= breite ? text + " " : text + std::string(breite - b, ' ');
}

std::string rechts(const std::string& text, std::size_t breite) {
    const std::size_t b = Breite(text);
    // The same for right alignment: text that is too wide gets one leading space instead of
    // padding.
    return b >= breite ? " " + text : std::string(breite - b, ' ') + text;
}

std::string Zahl(std::optional<double> wert, int dezimalen) {
    return wert ? Zahl_formatieren(*wert, dezimalen, ',') : "-";
}

std::string Datum(int tag, int monat, bool wert) {
    // Day 5 of month 3 gives "5.3."; without a value, or with a day below 1, it gives "-".
    return wert && tag >= 1 ? std::to_string(tag) + "." + std::to_string(monat) + "." : "-";
}

std::string Zeile(const Parameterangabe& p, const monat::Parameterstatistik& s) {
    const int d = p.Dezimalen;
    const auto min = Feldwert(p, s, F_Min), max = Feldwert(p, s, F_Max);
    return rechts(std::to_string(p.Index), 5) + "  " + links(p.Name, 30) + links(p.Einheit, 8) +
           rechts(Zahl(min, d), 12) + rechts(Datum(s.MinTag, s.MinMonat, min.has_value()), 7) +
           rechts(Zahl(max, d), 12) + rechts(Datum(s.MaxTag, s.MaxMonat, max.has_value()), 7) +
           rechts(Zahl(Feldwert(p, s, F_Summe), d), 14) +
           rechts(Zahl(Feldwert(p, s, F_Mittel), d + 1), 12) +
           rechts(Zahl(Feldwert(p, s, F_Anzahl), 0), 7) +
           rechts(Zahl(Feldwert(p, s, F_Ueberschreitungen), 0), 10);
}

std::string Kopfzeile() {
    // The widths repeat those of Zeile, so the titles sit over their columns.
    return rechts("Index", 5) + "  " + links("Parameter", 30) + links("Einheit", 8) +
           rechts("Min", 12) + rechts("am", 7) + rechts("Max", 12) + rechts("am", 7) +
           rechts("Summe", 14) + rechts("Mittel", 12) + rechts("Anzahl", 7) +
           rechts("Überschr.", 10);
}

std::string Wertzeile(const std::string& name, const Kennzahl& z, std::size_t breite) {
    // The unit follows only a real figure, so a missing value stays a bare "-".
    const std::string einheit = z.Wert && !z.Einheit.empty() ? " " + z.Einheit : "";
    return links(name + ":", breite) + Zahl(z.Wert, z.Dezimalen) + einheit + "\n";
}

// A block of one unnamed figure is one line under the block's title.
std::string Blocktext(const Block& b) {
    // A single unnamed figure goes on one line with its title padded to 38. Named figures are
    // indented 2 and padded to 36, so their values also start at column 38.
    if (b.Zahlen.size() == 1 && b.Zahlen.front().Bezeichnung.empty())
        return Wertzeile(b.Titel, b.Zahlen.front(), 38);
    std::string text = "\n" + b.Titel + "\n";
    for (const auto& z : b.Zahlen)
        text += "  " + Wertzeile(z.Bezeichnung, z, 36);
    return text;
}

} // namespace

std::string Monat_als_Text(const Monatsausgabe& a) {
    std::string text = "Monatsauswertung Anlage " + std::to_string(a.Anlage) + ", " +
                       Monatsname(a.Monat) + " " + std::to_string(a.Jahr) +
                       (a.anlage.anlage.Pumpstation ? " (Pumpstation)" : "") + "\n\n" +
                       Kopfzeile() + "\n";
    // Parameter rows come first in list order, then every block in the order Bloecke returns.
    for (const auto& p : Parameterliste(a))
        text += Zeile(p, a.m.Statistik[p.Index]) + "\n";
    for (const auto& b : Bloecke(a))
        text += Blocktext(b);
    return text;
}

} // namespace tavona::cli
