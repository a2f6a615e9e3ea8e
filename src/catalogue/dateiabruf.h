#pragma once
// Fetching a file of the current plant into the program folder. The local
// copy is deleted first, so a file found afterwards came with this reply.

#include <filesystem>
#include <string>

namespace tavona::katalog {

struct Katalogumgebung;

struct Abruf {
    bool Netzfehler = false;
    bool vorhanden = false; // the file is in the program folder now
    std::filesystem::path pfad;
};

// `befehl` is "CX" for a file named by `name`, or a command whose file has a
// fixed name ("CN" = "XNAM32.TVW", ...), which `name` then gives. The shown day
// goes with the command.
Abruf Datei_holen(Katalogumgebung& u, const std::string& befehl, const std::string& name);

} // namespace tavona::katalog
