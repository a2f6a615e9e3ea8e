/*
 * Sets up a temporary program folder with a plant catalogue, a settings file, a fixed clock and a
 * year of day records. It writes them out as month files, the annual data file and an annual
 * column file, then runs the annual report evaluation on them. Tests first edit `tage` through
 * tag() or the settings through setze(), then call erstellen(), which writes the files and
 * evaluates. auswerten() evaluates without rewriting, so a test can change or remove files in
 * between. The year in `jahr` drives the file names, the record filter and the evaluated year.
 */
#pragma once
// A small plant and a year of its diary in a temporary program folder: the
// month files, the annual data file, month results and the annual columns,
// written as the server's copies would be, for the annual evaluation.

#include "catalogue/anlagenkatalog.h"
#include "catalogue/jahresspalte.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "month/monatsdatei.h"
#include "month/monatsergebnis.h"
#include "year/jahresbericht_erstellen.h"
#include "year/jahresumgebung.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavona::test {

// Indices of the test plant.
inline constexpr int kTemperatur = 5, kZulauf3 = 12, kBSB = 20, kCSB = 21, kNH4 = 22, kNges = 23,
                     kPges = 24, kAbbauBSB = 30, kZusatz = 40, kStrom = 60;

class Jahrestest : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    SkriptDialoge dialoge;
    // The clock reads 2025-02-01 and the newest day is the day before it, both after the evaluated
    // year.
    FesteUhr uhr{Datum_kodieren(2025, 2, 1)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    katalog::Anlagenkatalog anlage = Testanlage();
    double neuester_Tag = Datum_kodieren(2025, 1, 31);
    // Must match the year passed to Jahr() for `tage`, since tag() and Dateien_schreiben() select
    // records by it.
    int jahr = 2023;
    // Every day of the year: dry weather, 1000 m³ inflow.
    std::vector<Tagessatz> tage = Jahr(2023);

    // The host and plant names equal those in Monatsdatei(), so the evaluation looks for the month
    // files under the names they were written with.
    jahr::Jahresumgebung umgebung() {
        return {dialoge,     protokoll, anlage, limits,      tmp.pfad(),
                "localhost", "@_ANL1",  uhr,    neuester_Tag};
    }

    // Appends the days month by month in date order, with Tage_im_Monat giving each month's
    // length, so 2023 yields 365 records.
    static std::vector<Tagessatz> Jahr(int j) {
        std::vector<Tagessatz> t;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= Tage_im_Monat(m, j); ++d) {
                t.push_back(Tagessatz::leer({j, m, d}));
                t.back().setze(1, 1);
                t.back().setze(kZulauf3, 1000.0);
            }
        return t;
    }

    // A decimal setting as the text an operator typed.
    void setze(const DezimalSchluessel& k, const std::string& text) {
        // Goes through the base IniDatei::schreibe with the key's section and name, so the text is
        // stored as given.
        limits.IniDatei::schreibe(k.sektion, k.name, text);
    }
    void setze(const TextSchluessel& k, const std::string& text) { limits.schreibe(k, text); }

public:
    // Each of the eleven indices gets warning limits of -1e9 and 1e9, wide around the values used
    // here. The roles then tie inflow slot 3 and effluent slots 1, 2, 3, 6 and 7 to the indices,
    // with slot 6 on Pges and 7 on Nges.
    static katalog::Anlagenkatalog Testanlage() {
        katalog::Anlagenkatalog a;
        for (int i : {1, kTemperatur, kZulauf3, kBSB, kCSB, kNH4, kNges, kPges, kAbbauBSB, kZusatz,
                      kStrom}) {
            katalog::Katalogeintrag e;
            e.Index = i;
            katalog::Parameterdaten d;
            d.Warnung_unten = -1e9;
            d.Warnung_oben = 1e9;
            a.katalog.aufnehmen(e, d);
        }
        using katalog::Rollengruppe;
        a.rollen.setzen(Rollengruppe::Zulauf, 3, kZulauf3);
        a.rollen.setzen(Rollengruppe::MesAbl, 1, kBSB);
        a.rollen.setzen(Rollengruppe::MesAbl, 2, kCSB);
        a.rollen.setzen(Rollengruppe::MesAbl, 3, kNH4);
        a.rollen.setzen(Rollengruppe::MesAbl, 6, kPges);
        a.rollen.setzen(Rollengruppe::MesAbl, 7, kNges);
        a.rollen.setzen(Rollengruppe::Abbau, 1, kAbbauBSB);
        return a;
    }

protected:
    // The date must be in `tage` for year `jahr`, because the found iterator is dereferenced
    // directly.
    Tagessatz& tag(int m, int d) {
        const auto it = std::find_if(tage.begin(), tage.end(), [&](const Tagessatz& t) {
            return t.datum() == Datum{jahr, m, d};
        });
        return *it;
    }

    // Writes the month files and "JAHRDAT.ZZZ" of `tage`, and the annual columns.
    void Dateien_schreiben() {
        std::string jahrdat;
        for (int m = 1; m <= 12; ++m) {
            std::string monat;
            for (const auto& t : tage)
                if (t.datum().monat == m && t.datum().jahr == jahr)
                    monat += t.schreiben();
            // A month with no records gets no file, so removing a month's days from `tage` leaves
            // that month file absent; the annual file still joins all months in order.
            if (!monat.empty())
                datei_schreiben(Monatsdatei(m), monat);
            jahrdat += monat;
        }
        datei_schreiben(tmp / jahr::kJahresdatei, jahrdat);
        katalog::Jahresspalte spalte;
        spalte.Kopfzeilen = {"Zulauf", "", ""};
        spalte.Statistik = "Sum182";
        datei_schreiben(tmp / jahr::kJahresspalten, spalte.schreiben());
    }

    std::filesystem::path Monatsdatei(int m) const {
        return tmp / monat::Monatsdatei_Name("localhost", "@_ANL1", m, jahr);
    }

    void Ergebnis_schreiben(int m, const monat::Monatsergebnis& e) {
        datei_schreiben(tmp / monat::Monatsergebnis_Dateiname(m, jahr),
                        monat::Monatsergebnis_schreiben(e));
    }

    jahr::Jahresbericht erstellen(jahr::Jahreseinstellungen e = {},
                                  std::optional<monat::PtStatRec> vorjahr = std::nullopt) {
        Dateien_schreiben();
        return auswerten(e, std::move(vorjahr));
    }

    // The evaluation on the files as they are.
    jahr::Jahresbericht auswerten(jahr::Jahreseinstellungen e = {},
                                  std::optional<monat::PtStatRec> vorjahr = std::nullopt) {
        // Any year set by the caller is replaced by `jahr`.
        e.Jahr = jahr;
        auto u = umgebung();
        return jahr::Jahresbericht_erstellen(u, e, std::move(vorjahr));
    }

    bool gezeigt(const std::string& text) const {
        return std::find(dialoge.texte.begin(), dialoge.texte.end(), text) != dialoge.texte.end();
    }
};

} // namespace tavona::test
