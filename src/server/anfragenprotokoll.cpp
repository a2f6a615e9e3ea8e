/*
 * Appends time-stamped lines to the request log through one append-mode handle that lives as long
 * as the object. A running size count decides when a new line would pass the limit. At that point
 * the handle is closed, the file is rotated and the log is reopened under the same path. Rotation
 * is skipped when the path no longer names the file this process holds open. `Anfragezeile` builds
 * the request line that callers then hand to `schreiben`.
 */
#include "server/anfragenprotokoll.h"

#include "core/kalender.h"
#include "core/logrotation.h"
#include "core/uhr.h"
#include "server/anfrage.h"

#include <sys/stat.h>

namespace tavona::server {

Anfragenprotokoll::Anfragenprotokoll(const std::filesystem::path& verzeichnis,
                                     std::uintmax_t grenze)
    : pfad_(verzeichnis / kProtokolldatei), grenze_(grenze) {
    oeffnen();
}

void Anfragenprotokoll::oeffnen() {
    // If `fopen` fails, `datei_` stays null and `schreiben` drops lines until a later reopen
    // succeeds.
    datei_ = std::fopen(pfad_.c_str(), "a");
    std::error_code ec;
    // The count starts from the existing file, so lines from earlier runs count toward the limit.
    // A file that cannot be sized counts as empty.
    groesse_ = std::filesystem::file_size(pfad_, ec);
    if (ec)
        groesse_ = 0;
}

void Anfragenprotokoll::neu_beginnen() {
    struct stat eigene {};
    struct stat unter_dem_namen {};
    // The inode and device of the open handle are compared with those of the path. If another
    // process has already renamed the file, the path names a new file, and rotating again would
    // push that fresh file away.
    const bool noch_dieselbe = datei_ && fstat(fileno(datei_), &eigene) == 0 &&
                               stat(pfad_.c_str(), &unter_dem_namen) == 0 &&
                               eigene.st_ino == unter_dem_namen.st_ino &&
                               eigene.st_dev == unter_dem_namen.st_dev;
    if (datei_)
        std::fclose(datei_);
    // In both cases the file is closed first and reopened afterwards, so the next line goes to
    // whatever file the path now names.
    if (noch_dieselbe)
        Protokoll_rotieren(pfad_);
    oeffnen();
}

Anfragenprotokoll::~Anfragenprotokoll() {
    if (datei_)
        std::fclose(datei_);
}

void Anfragenprotokoll::schreiben(const std::string& zeile) {
    // Wall-clock time, also when the server runs with a fixed "today".
    const std::string text = Zeitstempel_formatieren(Systemuhr().jetzt()) + "  " + zeile + "\n";
    // `groesse_ > 0` keeps an empty file from rotating for a single overlong line. With a limit of
    // 1000, a size of 990 and a 20-byte line, the file rotates before the write.
    if (groesse_ > 0 && groesse_ + text.size() > grenze_)
        neu_beginnen();
    if (!datei_)
        return;
    std::fputs(text.c_str(), datei_);
    // Each line is flushed at once, so a crash loses no written line, and other processes
    // appending to the file see complete lines.
    std::fflush(datei_);
    groesse_ += text.size();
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
    // Only refusals add the answer text; successful answers log code and sizes only.
    if (!antwort.erfolgreich())
        zeile += "  " + antwort.text;
    if (!antwort.notiz.empty())
        zeile += "  (" + antwort.notiz + ")";
    return zeile;
}

} // namespace tavona::server
