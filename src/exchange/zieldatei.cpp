/*
 * Writes a file under a hidden working name and gives it the final name only in uebernehmen. Until
 * then the destructor closes and deletes the working file. The calls go oeffnen, then schreiben as
 * often as needed, then uebernehmen.
 */
#include "exchange/zieldatei.h"

namespace tavona::austausch {

namespace {

// Hidden beside the final name, on the same file system for the rename.
std::filesystem::path Arbeitsname_zu(const std::filesystem::path& ziel) {
    std::string name = ".";
    name += ziel.filename().string();
    name += ".neu";
    // "/a/b.csv" becomes "/a/.b.csv.neu".
    return ziel.parent_path() / name;
}

} // namespace

Zieldatei::Zieldatei(std::filesystem::path ziel)
    : ziel_(std::move(ziel)), arbeit_(Arbeitsname_zu(ziel_)) {}

Zieldatei::~Zieldatei() {
    if (fertig_)
        return;
    aus_.close();
    std::error_code ec;
    std::filesystem::remove(arbeit_, ec);
}

bool Zieldatei::oeffnen() {
    aus_.open(arbeit_, std::ios::binary | std::ios::trunc);
    return aus_.is_open();
}

bool Zieldatei::schreiben(std::string_view bytes) {
    aus_.write(bytes.data(), std::streamsize(bytes.size()));
    return static_cast<bool>(aus_);
}

bool Zieldatei::schliessen() {
    if (aus_.is_open())
        aus_.close();
    // Reports the stream state, so an earlier failed write also makes this false.
    return static_cast<bool>(aus_);
}

bool Zieldatei::uebernehmen() {
    if (!schliessen())
        return false;
    std::error_code ec;
    std::filesystem::rename(arbeit_, ziel_, ec);
    // Only a successful rename stops the destructor from removing the working file.
    fertig_ = !ec;
    return fertig_;
}

} // namespace tavona::austausch
