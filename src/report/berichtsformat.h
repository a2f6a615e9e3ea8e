#pragma once
// The format settings of the drawn reports, one TAVONA.INI section per
// report: font sizes, column blocks and lines for screen and paper, and the
// scale divisor.

#include <optional>
#include <string>
#include <string_view>

namespace tavona {
class IniDatei;
}

namespace tavona::bericht {

enum class Berichtsart { Tagesprotokoll, Statistik, Monatsbericht, Jahresbericht };

struct Berichtsformat {
    int Schriftgroesse = 7;
    int Schriftgroesse2 = 7;
    int Bildspalten = 8;
    int Bildzeilen = 1;
    int Druckgroesse = 5;
    int Druckspalten = 1;
    int Druckzeilen = 1;
    std::string Skalierung = "1,0";
    friend bool operator==(const Berichtsformat&, const Berichtsformat&) = default;
};

struct Bereich {
    int min;
    int max;
};
inline constexpr Bereich kSchriftgroessen{3, 10};
inline constexpr Bereich kSpalten{1, 15};
inline constexpr Bereich kZeilen{1, 120};

std::string Sektion(Berichtsart art);

// What the report window uses when it reads its section (and when the file
// cannot be read at all).
Berichtsformat Berichtsvorgabe(Berichtsart art);
Berichtsformat Berichtsformat_lesen(const IniDatei& ini, Berichtsart art);

// What the format dialog shows: its own defaults, and a missing
// `Schriftgroesse2` takes the `Schriftgroesse` just read.
Berichtsformat Dialogformat_lesen(const IniDatei& ini, Berichtsart art);
// All eight keys; the scale text as typed.
bool Berichtsformat_schreiben(IniDatei& ini, Berichtsart art, const Berichtsformat& format);

// The scale divisor: a number above 0 ("." or ","). Nothing for anything
// else, since every position and size is divided by it.
std::optional<double> Skalierung_lesen(std::string_view text);

} // namespace tavona::bericht
