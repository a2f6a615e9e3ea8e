/*
 * Converts between calendar dates and day counts whose zero is 30.12.1899 and whose fraction is
 * the time of day. Encoding goes through a days-since-1970 count and subtracts kTag0. Decoding
 * splits the double into whole days and milliseconds with zerlegen and converts the days back.
 * Formatting, weekdays and parsing all build on these two directions.
 */
#include "core/kalender.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tavona {
namespace {

// Days since 1970-01-01 of a Gregorian date (valid far beyond the diary's range).
constexpr long long tage_seit_1970(int jahr, int monat, int tag) {
    // Counts years from March, so the leap day is the last day of its year. For 1.1.1970, y = 1969
    // and doy = 306, and the result is 0.
    const long long y = jahr - (monat <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Datum datum_aus_tagen_seit_1970(long long z) {
    z += 719468;
    // Inverse of tage_seit_1970 on the same March-based 400-year cycle of 146097 days. The
    // adjustment in era makes the division floor for negative counts.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int tag = int(doy - (153 * mp + 2) / 5 + 1);
    const int monat = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (monat <= 2 ? 1 : 0)), monat, tag};
}

// This is -25569, because 1.1.1970 is day 25569 of the diary count.
constexpr long long kTag0 = tage_seit_1970(1899, 12, 30);

// Whole days and milliseconds of the day, the fraction rounded to the millisecond.
std::pair<long long, long long> zerlegen(double datum) {
    const long long ms = std::llround(datum * 86400000.0);
    long long tage = ms / 86400000;
    long long rest = ms % 86400000;
    // Moves the remainder into 0..86399999 so negative counts floor: -0.25 becomes day -1 at
    // 18:00.
    if (rest < 0) {
        rest += 86400000;
        --tage;
    }
    return {tage, rest};
}

// Reads at most max digits from pos onward and advances pos past them; fewer than min digits fail.
bool ziffern_lesen(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max,
                   int& wert) {
    std::size_t n = 0;
    wert = 0;
    while (pos < text.size() && n < max && text[pos] >= '0' && text[pos] <= '9') {
        wert = wert * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    return n >= min;
}

} // namespace

bool ist_Schaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int Tage_im_Monat(int monat, int jahr) {
    static constexpr std::array<int, 12> kTage = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 30;
    // February has 29 days in leap years: 2000 gives 29, 1900 gives 28.
    return monat == 2 && ist_Schaltjahr(jahr) ? 29 : kTage[monat - 1];
}

std::string Monatsname(int monat) {
    static constexpr std::array<const char*, 12> kNamen = {
        "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return monat >= 1 && monat <= 12 ? kNamen[monat - 1] : "??????";
}

double Datum_kodieren(int jahr, int monat, int tag) {
    return double(tage_seit_1970(jahr, monat, tag) - kTag0);
}

double Datum_kodieren(const Datum& d) {
    return Datum_kodieren(d.jahr, d.monat, d.tag);
}

Datum Datum_dekodieren(double datum) {
    return datum_aus_tagen_seit_1970(zerlegen(datum).first + kTag0);
}

Uhrzeit Uhrzeit_dekodieren(double datum) {
    const long long ms = zerlegen(datum).second;
    return {int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60), int(ms % 1000)};
}

bool ist_gueltiges_Datum(int jahr, int monat, int tag) {
    return jahr >= 1 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1 &&
           tag <= Tage_im_Monat(monat, jahr);
}

int Wochentag(double datum) {
    // 30.12.1899 was a Saturday.
    const long long tage = zerlegen(datum).first;
    // Day 0 gives (0+6)%7+1 = 7. The extra +7 keeps negative counts in range, so day -1 gives 6,
    // Friday.
    return int(((tage + 6) % 7 + 7) % 7) + 1;
}

std::string Wochentag_kurz(double datum) {
    static constexpr std::array<const char*, 7> kKurz = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return kKurz[Wochentag(datum) - 1];
}

std::string Datum_formatieren(double datum) {
    const Datum d = Datum_dekodieren(datum);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

std::string Zeitstempel_formatieren(double datum) {
    const Uhrzeit u = Uhrzeit_dekodieren(datum);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, ", %02d:%02d:%02d", u.stunde, u.minute, u.sekunde);
    return Datum_formatieren(datum) + puffer;
}

std::optional<double> Datum_lesen(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t pos = 0;
    int tag = 0, monat = 0, jahr = 0;
    // Day and month take one or two digits, each followed by '.'. The year takes exactly four
    // digits and must end the text, so "1.2.24" fails.
    if (!ziffern_lesen(text, pos, 1, 2, tag) || pos >= text.size() || text[pos++] != '.')
        return std::nullopt;
    if (!ziffern_lesen(text, pos, 1, 2, monat) || pos >= text.size() || text[pos++] != '.')
        return std::nullopt;
    if (!ziffern_lesen(text, pos, 4, 4, jahr) || pos != text.size())
        return std::nullopt;
    // Rejects dates such as 31.04., 29.02. outside leap years, and year 0000.
    if (!ist_gueltiges_Datum(jahr, monat, tag))
        return std::nullopt;
    return Datum_kodieren(jahr, monat, tag);
}

} // namespace tavona
