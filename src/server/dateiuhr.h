#pragma once
// A clock for tests of the running server: "today" is the date
// ("TT.MM.JJJJ") a file holds, at noon. A test moves the server through the
// days by writing the file.

#include "core/uhr.h"

#include <filesystem>

namespace tavona::server {

class Dateiuhr : public Uhr {
public:
    // Until the file holds a date, `anfang` is now.
    Dateiuhr(std::filesystem::path datei, double anfang);
    // The date of the file, or the last one read while it holds none.
    double jetzt() const override;

private:
    std::filesystem::path datei_;
    mutable double zuletzt_;
};

} // namespace tavona::server
