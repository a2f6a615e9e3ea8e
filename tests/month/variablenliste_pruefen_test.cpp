// The check of the server's list of internal variables at start: repeated
// indices and rows without a usable index.

#include "month/variablenliste_pruefen.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

// A list of 100 rows, row k with index k, then the given rows replaced.
Variablenliste Liste(const std::vector<std::pair<int, std::string>>& ersetzt) {
    test::TempVerzeichnis tmp;
    std::vector<std::string> zeilen;
    for (int k = 1; k <= 100; ++k)
        zeilen.push_back("Var " + std::to_string(k) + "\t\t" + std::to_string(k) + "\t1");
    for (const auto& [zeile, text] : ersetzt)
        zeilen[std::size_t(zeile - 1)] = text;
    std::string inhalt;
    for (const auto& z : zeilen)
        inhalt += z + "\r\n";
    test::datei_schreiben(tmp / "TAVONA_VARIABLE.TVW", inhalt);
    return Variablenliste_lesen(tmp / "TAVONA_VARIABLE.TVW");
}

const std::string kFehlerhaft =
    "Die Indexnummern der internen Variablen\r\nsind fehlerhaft (nur 1..100 erlaubt) !";

} // namespace

TEST(VariablenlistePruefen, MeldetDoppelteUndUngueltigeIndizes) {
    EXPECT_TRUE(Variablenliste_pruefen(Liste({})).empty());

    const auto doppelt = Variablenliste_pruefen(Liste({{8, "Acht\t\t7\t1"}, {9, "Neun\t\t7\t1"}}));
    EXPECT_EQ(doppelt,
              (std::vector<std::string>{"Interne Variable : Index 7 ist mehrfach belegt !",
                                        "Interne Variable : Index 7 ist mehrfach belegt !"}))
        << "numbers 8 and 9 stay unused, but every row has a usable index";

    for (const char* index : {"0", "101", "abc", ""})
        EXPECT_EQ(Variablenliste_pruefen(Liste({{5, std::string("Fünf\t\t") + index + "\t1"}})),
                  std::vector<std::string>{kFehlerhaft})
            << index;
}
