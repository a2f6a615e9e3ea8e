#pragma once
// The `Parameterindex` an evaluation reads for an index role.

#include "catalogue/indexrollen.h"
#include "core/tagessatz.h"

namespace tavona::monat {

// 0 for a role that is not configured (missing key, 0) or points outside
// the day record.
inline int Rollenindex(const katalog::Indexrollen& rollen, katalog::Rollengruppe gruppe,
                       int zeile) {
    const int index = rollen(gruppe, zeile);
    return index > 0 && index <= kSlotzahl ? index : 0;
}

} // namespace tavona::monat
