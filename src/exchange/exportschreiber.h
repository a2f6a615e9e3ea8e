#pragma once
// The three file formats of the export behind one face: a heading, one row
// per day, the end. Each writes under a working name and gives the file its
// final name only in `abschliessen`; a writer dropped before that leaves no
// file behind.

#include "exchange/exportauftrag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavona::austausch {

// One value of a row: a number with its decimals, or nothing (empty cell).
struct Exportwert {
    std::optional<double> Wert;
    int Dezimalen = 0;
};

class Exportschreiber {
public:
    virtual ~Exportschreiber() = default;
    // Creates the file and writes the heading: "Datum" when `datum` is on,
    // then the column titles. False when the file cannot be created or written.
    virtual bool Kopf(const std::vector<std::string>& titel, bool datum) = 0;
    // `datum` empty: no date column.
    virtual bool Zeile(const std::string& datum, const std::vector<Exportwert>& werte) = 0;
    virtual bool abschliessen() = 0;
};

// `trenner` is the locale's decimal separator of the text file's numbers.
std::unique_ptr<Exportschreiber> Textschreiber(const std::filesystem::path& ziel, char trenner);
std::unique_ptr<Exportschreiber> Excelschreiber(const std::filesystem::path& ziel);
std::unique_ptr<Exportschreiber> Xlsxschreiber(const std::filesystem::path& ziel);

} // namespace tavona::austausch
