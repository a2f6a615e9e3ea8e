#include "server/anfragenprotokoll.h"

#include "core/kalender.h"
#include "core/uhr.h"
#include "server/anfrage.h"

namespace tavona::server {

Anfragenprotokoll::Anfragenprotokoll(const std::filesystem::path& verzeichnis)
    : datei_(std::fopen((verzeichnis / kProtokolldatei).c_str(), "a")) {}

Anfragenprotokoll::~Anfragenprotokoll() {
    if (datei_)
        std::fclose(datei_);
}

void Anfragenprotokoll::schreiben(const std::string& zeile) {
    if (!datei_)
        return;
    // Wall-clock time, also when the server runs with a fixed "today".
    const std::string text = Zeitstempel_formatieren(Systemuhr().jetzt()) + "  " + zeile + "\n";
    std::fputs(text.c_str(), datei_);
    std::fflush(datei_);
}

std::string Anfragezeile(const std::string& gegenstelle, const net::MyTCPheader& anfrage,
                         std::size_t anfragebytes, const Antwort& antwort) {
    std::string zeile = gegenstelle + "  " + Lesbar(anfrage.sAnlage) + "  " +
                        Lesbar(anfrage.sBefehl) + "  " + Lesbar(anfrage.sDatum) + "  " +
                        antwort.code + "  " + std::to_string(anfragebytes) + " -> " +
                        std::to_string(antwort.nutzlast.size()) + " Bytes";
    // The name in a log-on request is the user's; its payload (the password) is never logged.
    if (!anfrage.sText.empty())
        zeile += "  [" + Lesbar(anfrage.sText) + "]";
    if (!antwort.erfolgreich())
        zeile += "  " + antwort.text;
    if (!antwort.notiz.empty())
        zeile += "  (" + antwort.notiz + ")";
    return zeile;
}

} // namespace tavona::server
