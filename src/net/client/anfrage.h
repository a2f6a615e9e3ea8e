#pragma once
// The request of one command: whether the plant's date window lets it go out,
// and what it carries in `sText` and as payload.

#include "core/data_info.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavona {
class Protokoll;
struct Serverdaten;
} // namespace tavona

namespace tavona::net {

// False for a day command whose day (whole days) lies outside the window.
bool im_Datumsfenster(std::string_view befehl, std::string_view anlage, double datum,
                      const MyDataInfo& fenster);

// Header and payload of the request, ready to send; nothing when the file to
// send cannot be read or is too large (the log says which).
std::optional<std::string> Anfrage_bauen(const std::string& befehl, const std::string& anlage,
                                         double datum, const Serverdaten& daten,
                                         const std::filesystem::path& programmverzeichnis,
                                         Protokoll& protokoll);

} // namespace tavona::net
