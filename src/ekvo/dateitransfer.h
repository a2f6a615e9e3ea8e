#pragma once
// Fetching a named file ("CX") into the program folder and sending it back
// ("WX"). The local copy is deleted first, so a file found after the fetch
// came with this reply.

#include <filesystem>
#include <string>

namespace tavona {
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::ekvo {

struct Abruf {
    bool Netzfehler = false;
    bool vorhanden = false;
    std::filesystem::path pfad;
};

Abruf Datei_holen(Server& server, const Sitzung& s, const std::string& name,
                  const std::string& anlage, double datum);
// False on a network failure.
bool Datei_senden(Server& server, const std::string& name, const std::string& anlage, double datum);

} // namespace tavona::ekvo
