#pragma once
// Working copies that a start removes: cached month files, plant settings,
// AQS and remark files are all fetched again from the server when needed.

#include <filesystem>
#include <string>

namespace tavona {
class Protokoll;
}

namespace tavona::app {

// The patterns in the order the start removes them.
inline constexpr const char* kTempMuster[] = {"*.zzz", "LIMITS*.INI", "AQS*.TVW", "AQS*.TXT",
                                              "B_*.TVW"};

// Deletes every file of the folder matching the pattern, whatever the case of
// its name.
void RemoveTempFiles(const std::filesystem::path& verzeichnis, const std::string& muster,
                     Protokoll& protokoll);

} // namespace tavona::app
