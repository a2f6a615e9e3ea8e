/*
 * Recognises fax queues by name and maps a stored printer choice, kept as a list number plus a
 * name, back onto the current list of installed printers.
 */
#include "report/druckerwahl.h"

#include <algorithm>

namespace tavona::bericht {

bool ist_Fax(std::string_view name) {
    return name.find("Fax") != std::string_view::npos || name.find("FAX") != std::string_view::npos;
}

int Drucker_finden(const std::vector<std::string>& drucker, int nummer, const std::string& name) {
    if (!name.empty()) {
        const auto it = std::find(drucker.begin(), drucker.end(), name);
        if (it != drucker.end()) {
            return int(it - drucker.begin());
        }
    }
    // Without a matching name, the stored number counts only while it lies inside the list.
    return nummer >= 0 && nummer < int(drucker.size()) ? nummer : -1;
}

} // namespace tavona::bericht
