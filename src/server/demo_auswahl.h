#pragma once
// The stored selections of the demo plant "Musterstadt": report templates
// (".CxP"), graph and export templates (".CxG") and the selective display
// list of the day view.

#include "catalogue/selektionsdatei.h"

#include <string>
#include <utility>
#include <vector>

namespace tavona::server::demo {

// File name and bytes of each template; the server adds the names to "CxP.TXT" and "CxG.TXT".
std::vector<std::pair<std::string, std::string>> Auswahlvorlagen_Musterstadt();

// The parameters a round of the plant reads off, in the order of the round.
katalog::Selektionsdatei Selektion_Musterstadt();

} // namespace tavona::server::demo
