#pragma once
// How every evaluation reads a month: record by record from the local month
// file up to the end of the period, each day handed to the caller. The caller
// has made the file current with `Monatsdatei_holen` beforehand.

#include "core/kalender.h"
#include "core/tagessatz.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::monat {

struct Monatsumgebung;

// The day records of the month under evaluation, day 1..31. Days beyond the
// last one read keep what they held.
class MonBuf {
public:
    Tagessatz& tag(int d) { return tage_.at(std::size_t(d - 1)); }
    const Tagessatz& tag(int d) const { return tage_.at(std::size_t(d - 1)); }

private:
    std::array<Tagessatz, 31> tage_;
};

struct Monatslesung {
    int Tage = 0; // days handed to the caller
    bool Fehler = false;
    bool Datei_fehlt = false; // also an error
};

// Called for each day up to the end date with its position d (1..31) in `MonBuf`.
using Tagesauswertung = std::function<void(int d, const Tagessatz& satz)>;

// The messages of a month reading, which each evaluation words its own way.
struct Lesemeldungen {
    std::string nicht_gefunden; // the file's name follows
    std::string mehr_als_31;
    std::string unvollstaendig;
};

// Reads the month file `pfad` into `monbuf` as described below, with the
// caller's messages.
Monatslesung Monatsdatei_einlesen(const std::filesystem::path& pfad, const Lesemeldungen& texte,
                                  Dialoge& dialoge, const Datum& ende, MonBuf& monbuf,
                                  const Tagesauswertung& auswerten, int erster_tag = 1);

// Reads the month file of `monat`/`jahr` into `monbuf` from day `erster_tag`
// (the month's first day in the diary, Erster_Monatstag) up to `ende` (for a
// whole month its last day). Records after `ende` end the reading without
// error; a file that ends before `ende`, more than 31 records, or no file at
// all are shown with `routine` (the caller's name) and set the error flag.
// Records are taken in file order; gaps in their dates are the caller's concern.
Monatslesung Monat_Einlesen(Monatsumgebung& u, const std::string& routine, int monat, int jahr,
                            const Datum& ende, MonBuf& monbuf, const Tagesauswertung& auswerten,
                            int erster_tag = 1);

} // namespace tavona::monat
