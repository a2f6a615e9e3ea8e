#pragma once
// Small catalogues of formula parameters and day records for the tests of the
// formula engine; boxes and log lines of the engine are recorded.

#include "catalogue/formel_vorbereiten.h"
#include "catalogue/katalog.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "formula/formel_berechnen.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tavona::test {

// The parameter every single-formula test computes.
inline constexpr int kZiel = 100;

struct Formelparameter {
    int index = kZiel;
    std::string formel; // as typed in the catalogue
    bool mit_Fehlwerten = false;
    int gruppe = 1;
};

// The parameters in this order, their formulas prepared with the options of
// `limits` (the text of LIMITS.INI), and group 1 shown in the day view.
inline katalog::Katalog Formelkatalog(const std::vector<Formelparameter>& parameter,
                                      const std::string& limits = "") {
    TempVerzeichnis ordner;
    datei_schreiben(ordner / "LIMITS.INI", limits);
    const IniDatei ini(ordner / "LIMITS.INI");
    katalog::Katalog k;
    for (const auto& p : parameter) {
        katalog::Katalogeintrag e;
        e.Index = p.index;
        e.Formel = katalog::Formel_vorbereiten(p.formel, p.index, ini).value();
        e.mit_Fehlwerten = p.mit_Fehlwerten;
        katalog::Parameterdaten d;
        d.Gruppe = p.gruppe;
        EXPECT_EQ(k.aufnehmen(e, d), katalog::Aufnahme::aufgenommen) << p.index;
    }
    k.Gruppen_setzen({{1, "Formeln"}});
    return k;
}

// A day "dd.mm.yyyy" with the given values, every other slot missing.
inline Tagessatz Tag(const std::string& datum, const std::map<int, double>& werte = {}) {
    Tagessatz satz = Tagessatz::leer(Datum_dekodieren(*Datum_lesen(datum)));
    for (const auto& [index, wert] : werte)
        satz.setze(index, wert);
    return satz;
}

class FormelTest : public ::testing::Test {
protected:
    std::vector<std::string> boxen;
    std::vector<std::string> protokoll;
    formel::Formelmeldungen meldungen{[this](const std::string& t) { boxen.push_back(t); },
                                      [this](const std::string& t) { protokoll.push_back(t); }};

    // The value the formula gives parameter kZiel on `heute`.
    double berechnen(const katalog::Katalog& k, Tagessatz heute,
                     const Tagessatz& gestern = Tagessatz()) {
        formel::Formel_Berechnen(heute, kZiel, gestern, k, meldungen);
        return heute.wert(kZiel);
    }
};

} // namespace tavona::test
