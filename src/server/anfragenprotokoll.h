#pragma once
// "tavona-server.log" in the data directory: one line per request (time,
// workstation, plant, command, answer, bytes) and per event of the server or
// an admin command. Appended, so that server and admin commands share it.

#include "net/protokoll/tcp_header.h"
#include "server/antwort.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace tavona::server {

inline constexpr const char* kProtokolldatei = "tavona-server.log";

class Anfragenprotokoll {
public:
    explicit Anfragenprotokoll(const std::filesystem::path& verzeichnis);
    ~Anfragenprotokoll();
    Anfragenprotokoll(const Anfragenprotokoll&) = delete;
    Anfragenprotokoll& operator=(const Anfragenprotokoll&) = delete;

    // The line with the time stamp in front; written through at once.
    void schreiben(const std::string& zeile);

private:
    std::FILE* datei_ = nullptr;
};

// "peer  plant  command  date  answer  bytes in -> out  text  note".
std::string Anfragezeile(const std::string& gegenstelle, const net::MyTCPheader& anfrage,
                         std::size_t anfragebytes, const Antwort& antwort);

} // namespace tavona::server
