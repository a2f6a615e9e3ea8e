#pragma once
// Runs tavona-cli as a user would, against a server on this computer, with
// its program folder in `ordner`/programm; what it printed is read back.

#include "gemeinsam/temp_verzeichnis.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace tavona::test {

struct Lauf {
    int code = -1;
    std::string ausgabe; // stdout
    std::string fehler;  // stderr
};

// The exit status of a shell command; -1 when it did not end normally.
inline int ausfuehren(const std::string& befehl) {
    const int status = std::system(befehl.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline Lauf cli_ausfuehren(std::uint16_t port, const TempVerzeichnis& ordner,
                           const std::string& args) {
    const auto aus = ordner / "stdout.txt", fehler = ordner / "stderr.txt";
    const int code =
        ausfuehren(std::string(TAVONA_CLI_PFAD) + " --server 127.0.0.1 --port " +
                   std::to_string(port) + " --verzeichnis " + (ordner / "programm").string() + " " +
                   args + " > " + aus.string() + " 2> " + fehler.string());
    return {code, datei_lesen(aus), datei_lesen(fehler)};
}

} // namespace tavona::test
