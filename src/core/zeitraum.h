#pragma once
// The rules of the dialog "Zeitraum auswählen": a start and an end day inside
// the plant's stored data. Every change lands inside [`MinDatum`, `MaxDatum`];
// the two years follow each other so that the start never lies in a later
// year than the end.

#include "core/kalender.h"

namespace tavona::statistik {

struct Zeitraum {
    Datum Von;
    Datum Bis;
};

class Zeitraumwahl {
public:
    // Both panels on 1 January of `arbeitsjahr` (the year of the shown day).
    // `MinDatum` > `MaxDatum` (a plant without data) clamps nothing.
    Zeitraumwahl(double MinDatum, double MaxDatum, int arbeitsjahr);

    const Zeitraum& Auswahl() const { return auswahl_; }

    // A year change moves the panel to 1 January of that year; raising the
    // start year above the end year raises the end year with it, lowering the
    // end year below the start year lowers the start year.
    void Startjahr_setzen(int jahr);
    void Endejahr_setzen(int jahr);
    // The first of the month in the panel's year.
    void Startmonat_setzen(int monat);
    void Endemonat_setzen(int monat);
    // A day clicked in the calendar.
    void Starttag_setzen(const Datum& tag);
    void Endetag_setzen(const Datum& tag);

private:
    Datum begrenzt(const Datum& tag) const;

    double min_;
    double max_;
    Zeitraum auswahl_;
};

// The start must lie before the end; one day alone is no period.
bool Zeitraum_gueltig(const Zeitraum& z);

inline constexpr const char* kZeitraumFalsch = "Datumsauswahl ist nicht korrekt !";

} // namespace tavona::statistik
