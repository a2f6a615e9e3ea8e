#pragma once
// An export file under construction: written beside its final name and
// renamed only when complete, so a failed or abandoned export never leaves a
// partial file under the name the user is told about.

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tavona::austausch {

class Zieldatei {
public:
    explicit Zieldatei(std::filesystem::path ziel);
    // Removes the unfinished file unless it was taken over.
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // Creates the file under its working name; false when that fails.
    bool oeffnen();
    bool schreiben(std::string_view bytes);
    // Closes the stream and leaves the (empty or written) working file for a
    // writer that fills it itself.
    bool schliessen();
    // Closes and renames the file to its final name.
    bool uebernehmen();

    const std::filesystem::path& Arbeitsname() const { return arbeit_; }

private:
    std::filesystem::path ziel_;
    std::filesystem::path arbeit_;
    std::ofstream aus_;
    bool fertig_ = false;
};

} // namespace tavona::austausch
