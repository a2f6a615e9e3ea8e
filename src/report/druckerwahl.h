#pragma once
// The printer the reports go to, chosen from the installed printers.

#include <string>
#include <string_view>
#include <vector>

namespace tavona::bericht {

// A fax is no printer: its name holds "Fax" or "FAX" (a lower-case "fax" is
// taken for part of an ordinary name).
bool ist_Fax(std::string_view name);

// The list entry of the stored choice. The list order can change between
// sessions, so a stored name found in the list wins over the stored number;
// -1 when neither names an entry.
int Drucker_finden(const std::vector<std::string>& drucker, int nummer, const std::string& name);

} // namespace tavona::bericht
