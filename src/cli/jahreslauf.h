#pragma once
// One year of one plant evaluated as the annual report windows do it, for
// the command `jahresbericht`: the plant is loaded, the user logged on when
// the statistics are to be stored, the year's statistics, day records and
// month results fetched, the year evaluated unattended (the boxes go to
// stderr, questions keep their defaults) and, on request, its statistics
// stored with "WJ".

#include "cli/arbeitsplatz.h"
#include "month/monatsdatei.h"
#include "year/jahresbericht.h"
#include "year/jahresbericht_vorbereiten.h"
#include "year/jahresblatt.h"
#include "year/jahresumgebung.h"

#include <set>
#include <string>

namespace tavona::cli {

class Optionen;

class Jahreslauf {
public:
    // Runs everything; a failure is a `Befehlsfehler`, a faulty option an
    // `Aufruffehler`.
    Jahreslauf(Arbeitsplatz& platz, const Optionen& o);
    Jahreslauf(const Jahreslauf&) = delete;
    Jahreslauf& operator=(const Jahreslauf&) = delete;

    jahr::Jahresblattquellen quellen() const;

    // The options every annual command takes.
    static const std::set<std::string> kOptionen;
    static const std::set<std::string> kSchalter;

    Arbeitsplatz& platz;
    int Anlage = 0;
    jahr::Jahreseinstellungen einstellungen; // set when the plant is loaded
    monat::Monatsumgebung mu;
    jahr::Jahresumgebung u;
    jahr::Jahresvorlage vorlage;
    jahr::Jahresbericht bericht;
    jahr::Jahresanlage texte;
};

} // namespace tavona::cli
