#pragma once
// "JPARM32.TVW", the columns of the annual report: reading it for the annual
// report and the check when a plant is loaded (`CheckJPARM`).

#include "catalogue/jahresspalte.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {

struct Katalogumgebung;

inline constexpr std::size_t kMaxJahresspalten = 200;

// The columns of the file; nothing (after a message) when it cannot be opened
// or read, a partial last record included. A file of more than 200 records is
// reported and its first 200 are used.
std::optional<std::vector<Jahresspalte>> JPARM32_lesen(const std::filesystem::path& pfad,
                                                       Dialoge& dialoge);

// Fetches the file ("CJ") and reads it once; problems are only reported.
void CheckJPARM(Katalogumgebung& u);

} // namespace tavona::katalog
