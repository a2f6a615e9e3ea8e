/*
 * Makes a folder with a random name under the temp folder and removes it with the object, first
 * giving the owner full rights on the folder itself. Two helpers write and read whole files as raw
 * bytes.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with the object.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace tavona::test {

class TempVerzeichnis {
public:
    TempVerzeichnis() {
        // Two draws are joined to make a name clash unlikely. create_directories throws on
        // failure.
        std::random_device zufall;
        pfad_ = std::filesystem::temp_directory_path() /
                ("tavona-test-" + std::to_string(zufall()) + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    ~TempVerzeichnis() {
        std::error_code ec;
        // Only the top folder regains owner rights. Errors are ignored so the destructor never
        // throws.
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(pfad_, ec);
    }
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

inline void datei_schreiben(const std::filesystem::path& pfad, const std::string& bytes) {
    // Truncates first. A file that cannot be opened is left unwritten without an error.
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string datei_lesen(const std::filesystem::path& pfad) {
    // A missing file gives "".
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

} // namespace tavona::test
