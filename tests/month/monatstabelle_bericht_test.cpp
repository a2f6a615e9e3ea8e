// The table report of one month on paper.

#include "month/monatstabelle_bericht.h"

#include "report/aufzeichnung.h"
#include "report/berichtsvorlage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

using namespace tavona;
using namespace tavona::monat;

namespace {

// Column 0 holds a row's name and column 1 its unit; month m sits in column m + 1, so June (6)
// reads column 7. Only rows with a name are printed.
TEST(Monatstabelle_Bericht, NurBenannteVariablenMitDemWertDesMonats) {
    // Four rows and 14 columns: name, unit and twelve months.
    austausch::Tabelle tabelle(4, 14);
    tabelle.zelle(1, 0) = "Tages-TW-Mittel";
    tabelle.zelle(1, 1) = " m³/d ";
    // Column 7 is June; column 8 belongs to July and must not be printed for month 6.
    tabelle.zelle(1, 7) = "345,6"; // June
    tabelle.zelle(1, 8) = "999,9"; // July, not printed
    tabelle.zelle(3, 0) = "Einwohnerwerte";
    tabelle.zelle(3, 7) = "10500";
    auto vorlage =
        bericht::Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / kMonatstabelle_Vorlage);
    ASSERT_TRUE(std::holds_alternative<bericht::Berichtsvorlage>(vorlage));
    // This canvas is only for layout; the finished job is drawn onto a second canvas below.
    bericht::Aufzeichnung mass(210, 297);
    bericht::Berichtsjob job(mass);
    job.Vorlage_setzen(std::get<bericht::Berichtsvorlage>(vorlage));
    std::vector<std::string> meldungen;

    // The callback collects any message the printing raises; an empty list means it passed without
    // complaint.
    Monatstabelle_drucken(job, tabelle, 6, {"Juni 2024", "Klärwerk Musterstadt"},
                          [&](const std::string& m) { meldungen.push_back(m); });

    bericht::Aufzeichnung blatt(210, 297);
    job.Ausgeben(blatt);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(job.Seitenzahl(), 1);
    for (const char* text : {"Monatsbericht tabellarisch Juni 2024", "Klärwerk Musterstadt",
                             "Tages-TW-Mittel", "345,6", "Einwohnerwerte", "10500"})
        EXPECT_TRUE(blatt.finde(text)) << text;
    EXPECT_FALSE(blatt.finde("999,9"));
    const auto* wert = blatt.finde("345,6");
    const auto* name = blatt.finde("Tages-TW-Mittel");
    ASSERT_TRUE(wert && name);
    // A value is printed on the same line as its variable's name.
    EXPECT_EQ(wert->y, name->y);
}

} // namespace
