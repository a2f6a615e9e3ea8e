#pragma once
// The commands of tavona-cli, one function each. A command reads its own
// options from `args`, works through the workstation and returns the exit
// status; failures throw `Befehlsfehler` or `Aufruffehler`.

#include "cli/arbeitsplatz.h"

#include <string>
#include <vector>

namespace tavona::cli {

using Befehl = int (*)(Arbeitsplatz& platz, const std::vector<std::string>& args);

struct Befehlseintrag {
    const char* Name;
    Befehl Ausfuehren;
    const char* Aufruf; // the usage line
};

// "export": diary values of a period as CSV, XLS or XLSX file.
int Export(Arbeitsplatz& platz, const std::vector<std::string>& args);

inline constexpr Befehlseintrag kBefehle[] = {
    {"export", Export,
     "export --anlage N --von TT.MM.JJJJ --bis TT.MM.JJJJ --format csv|xls|xlsx\n"
     "         [--parameter 2,5,7 | --auswahl NAME] [--datum] [--namen]\n"
     "         [--fehlend leer|null|-999] --ziel DATEI"},
};

} // namespace tavona::cli
