#pragma once
// Which help document belongs to which window: F1 opens the help on the
// topic of the window in front, found by the window's class name.

#include <optional>
#include <string_view>

namespace tavona::hilfe {

// The file name of the help document for the window class `klasse` (with or
// without its namespace); nothing when the window has no topic of its own.
std::optional<std::string_view> Dokument_fuer_Fenster(std::string_view klasse);

} // namespace tavona::hilfe
