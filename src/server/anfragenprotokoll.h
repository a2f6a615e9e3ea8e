#pragma once
// "tavona-server.log" in the data directory: one line per request (time,
// workstation, plant, command, answer, bytes) and per event of the server or
// an admin command. Appended, so that server and admin commands share it.
// Past the size limit it starts anew and keeps the older lines in
// "tavona-server.log.1" .. ".3".

#include "net/protokoll/tcp_header.h"
#include "server/antwort.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tavona::server {

inline constexpr const char* kProtokolldatei = "tavona-server.log";
inline constexpr std::uintmax_t kProtokollgrenze = 5 * 1024 * 1024;

class Anfragenprotokoll {
public:
    explicit Anfragenprotokoll(const std::filesystem::path& verzeichnis,
                               std::uintmax_t grenze = kProtokollgrenze);
    ~Anfragenprotokoll();
    Anfragenprotokoll(const Anfragenprotokoll&) = delete;
    Anfragenprotokoll& operator=(const Anfragenprotokoll&) = delete;

    // The line with the time stamp in front; written through at once.
    void schreiben(const std::string& zeile);

private:
    void oeffnen();
    // Rotates unless another process (an admin command) has done so already.
    void neu_beginnen();

    std::filesystem::path pfad_;
    std::uintmax_t grenze_;
    std::FILE* datei_ = nullptr;
    std::uintmax_t groesse_ = 0;
};

// "peer  plant  command  date  answer  bytes in -> out  text  note".
std::string Anfragezeile(const std::string& gegenstelle, const net::MyTCPheader& anfrage,
                         std::size_t anfragebytes, const Antwort& antwort);

} // namespace tavona::server
