#pragma once
// A table of day values as the import reads it from a file: the header row
// and the rows below it, every cell as text (UTF-8). What the cells mean is
// the import's business; the readers only take the file apart.

#include <stdexcept>
#include <string>
#include <vector>

namespace tavona::server {

// The file cannot be read as a table; the text says why. Nothing is stored.
class Importfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Importzeile {
    int nummer = 0; // line or row number in the file, for the report
    std::vector<std::string> zellen;
};

struct Importtabelle {
    std::vector<std::string> kopf;
    std::vector<Importzeile> zeilen;
    // Spreadsheets keep a date as its day count since 30.12.1899.
    bool datum_als_tageszahl = false;
};

} // namespace tavona::server
