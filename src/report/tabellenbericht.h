#pragma once
// A template report made of variables and tables printed one below the
// other, as the short monthly and annual reports are. "Text1" names the
// number of pages, which is known only after a first run: a report that does
// not fit on one page is run a second time with the real count.

#include "report/berichtsjob.h"

#include <string>
#include <utility>
#include <vector>

namespace tavona::bericht {

// Field or variable name and its text.
using Textfelder = std::vector<std::pair<std::string, std::string>>;

struct Berichtstabelle {
    const char* name; // ":TT_..."
    const std::vector<Textfelder>* zeilen;
};

struct Tabellenbericht {
    const Textfelder& variablen;
    // Every field with a sample value, so the designer knows them all.
    const Textfelder& musterfelder;
    std::vector<Berichtstabelle> tabellen;
    // "Text1" for a report of n pages.
    std::string (*text1)(int seiten);
};

void Tabellenbericht_drucken(Berichtsjob& job, const Tabellenbericht& bericht,
                             const Fehlermeldung& melden);

} // namespace tavona::bericht
