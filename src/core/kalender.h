#pragma once
// Calendar of the diary: days per month, German month and weekday names, and
// dates as day counts since 30.12.1899 (the fraction is the time of day).

#include <optional>
#include <string>
#include <string_view>

namespace tavona {

struct Datum {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    friend bool operator==(const Datum&, const Datum&) = default;
};

struct Uhrzeit {
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int millisekunde = 0;
};

bool ist_Schaltjahr(int jahr);

// Gregorian days of a month; a month outside 1..12 yields 30.
int Tage_im_Monat(int monat, int jahr);

// "Januar" .. "Dezember"; any other number yields "??????".
std::string Monatsname(int monat);

// Day count since 30.12.1899 of a calendar date (no check of the fields).
double Datum_kodieren(int jahr, int monat, int tag);
double Datum_kodieren(const Datum& d);
// Date and time of day of a day count; the time is rounded to the millisecond.
Datum Datum_dekodieren(double datum);
Uhrzeit Uhrzeit_dekodieren(double datum);

bool ist_gueltiges_Datum(int jahr, int monat, int tag);

// 1 = Sunday .. 7 = Saturday.
int Wochentag(double datum);
// "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa".
std::string Wochentag_kurz(double datum);

// "dd.mm.yyyy".
std::string Datum_formatieren(double datum);
// "dd.mm.yyyy, hh:mm:ss", the time stamp of the log.
std::string Zeitstempel_formatieren(double datum);
// Accepts "d.m.yyyy" up to "dd.mm.yyyy" with surrounding blanks; nothing for
// anything else, an impossible date (31.04.) included.
std::optional<double> Datum_lesen(std::string_view text);

} // namespace tavona
