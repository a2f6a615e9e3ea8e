/*
 * Turns the month's effluent means into demand stages. SBNB_Stufen reads each substance's
 * threshold text from LIMITS.INI, InitStufen splits it at '|' into numbers, and Stufe places the
 * mean among the first four thresholds. The SB and NB totals are the mean of their stages, rounded
 * half to even.
 */
#include "month/stufen.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/zahlen.h"

#include <cmath>
#include <string>

namespace tavona::monat {

std::array<double, 5> InitStufen(std::string_view text, Dialoge& dialoge) {
    std::array<double, 5> schwellen{};
    if (text.starts_with('|')) {
        dialoge.meldung("Fehler 1 in <InitStufen> !");
        return schwellen;
    }
    std::size_t anfang = 0;
    // The loop stops after five parts or once the text is used up. With "1|2" it reads 1 and 2,
    // and the last three thresholds stay 0 without any message.
    for (std::size_t i = 0; i < schwellen.size() && anfang <= text.size(); ++i) {
        const std::size_t ende = std::min(text.find('|', anfang), text.size());
        const auto wert = Zahl_umwandeln(text.substr(anfang, ende - anfang));
        if (!wert)
            dialoge.meldung("Fehler 2 in <InitStufen> !");
        schwellen[i] = wert.value_or(0.0);
        anfang = ende + 1;
    }
    return schwellen;
}

// Each threshold the mean exceeds overwrites the stage, so with 0.5|1|2|5 a mean of 1.5 exceeds
// the first two and gives 3.
int Stufe(double mittel, const std::array<double, 5>& schwellen) {
    int stufe = 1;
    for (std::size_t i = 0; i < 4; ++i)
        if (mittel > schwellen[i])
            stufe = int(i) + 2;
    return stufe;
}

namespace {

// Halves to the even number (2.5 gives 2, 3.5 gives 4), as the stage totals
// have always been rounded.
double gerundet(double wert) {
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    if (rest != 0.5)
        return std::round(wert);
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

} // namespace

Stufenwerte SBNB_Stufen(double bsb, double csb, double nh4, double pges, double nges,
                        Einstellungsdatei& limits, Dialoge& dialoge) {
    const auto stufe = [&](double mittel, const TextSchluessel& k) {
        return Stufe(mittel, InitStufen(limits.lies(k), dialoge));
    };
    Stufenwerte w;
    w.SB[0] = stufe(bsb, limits_ini::BSBStufen);
    w.SB[1] = stufe(csb, limits_ini::CSBStufen);
    w.SB[2] = stufe(nh4, limits_ini::NH4Stufen);
    // Stages 2, 3 and 3 average 2.67, which gives 3.
    w.SB[3] = gerundet((w.SB[0] + w.SB[1] + w.SB[2]) / 3.0);
    w.NB[0] = stufe(nges, limits_ini::NGesStufen);
    w.NB[1] = stufe(pges, limits_ini::PgesStufen);
    // Stages 2 and 3 average 2.5, which rounds to 2.
    w.NB[2] = gerundet((w.NB[0] + w.NB[1]) / 2.0);
    return w;
}

} // namespace tavona::monat
