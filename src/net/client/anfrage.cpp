/*
 * Builds the bytes of one request to the server. The command table gives each command a request
 * kind, and that kind picks both the payload and what the header's sText carries. The payload is a
 * local file, the day record to send, the month or year result block, the password block, or
 * nothing. Anfrage_bauen fills a MyTCPheader with plant, date, command and text and hands it with
 * the payload to Nachricht_bauen. The caller checks im_Datumsfenster separately, before building.
 */
#include "net/client/anfrage.h"

#include "core/dateien.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/win1252.h"
#include "net/client/transferdatei.h"
#include "net/protokoll/befehle.h"
#include "net/protokoll/tcp_header.h"

#include <QString>
#include <cmath>
#include <fstream>
#include <system_error>

namespace tavona::net {
namespace {

using Art = Befehl::Anfrage;

// A command not in the table counts as Nichts, so it goes out with empty text and an empty
// payload.
Art Anfrageart(const std::string& befehl) {
    const Befehl* b = Befehl_suchen(befehl);
    return b ? b->anfrage : Art::Nichts;
}

std::string Anfragetext(const std::string& befehl, const Serverdaten& daten) {
    const Art art = Anfrageart(befehl);
    // "CX" carries the name of the file it asks for, just as the file-sending kinds name theirs,
    // converted to Windows-1252.
    if (befehl == "CX" || art == Art::Datei)
        return utf8_nach_win1252(daten.Transferdatei);
    if (art == Art::Passwort)
        return utf8_nach_win1252(QString::fromStdString(daten.Benutzer).toUpper().toStdString());
    return {};
}

// The whole local file of "WX"/"WB", if it fits into one request.
std::optional<std::string> Datei_lesen(const std::string& transferdatei,
                                       const std::filesystem::path& verzeichnis,
                                       Protokoll& protokoll) {
    const auto name = Transfername(transferdatei);
    // Only a name Transfername accepts is looked up inside the folder. For any other name the path
    // is built just for the log line, and the file is never opened.
    const auto pfad = name ? Datei_im_Verzeichnis(verzeichnis, *name) : verzeichnis / transferdatei;
    protokoll.Meldung("Schreiben :" + pfad.string());
    std::error_code ec;
    std::ifstream ein;
    if (name && std::filesystem::is_regular_file(pfad, ec))
        ein.open(pfad, std::ios::binary);
    if (!ein.is_open()) {
        protokoll.Meldung("Datei wurde nicht gefunden !");
        return std::nullopt;
    }
    const auto lesefehler = [&] {
        protokoll.Meldung("Stream : Fehler beim Lesen ! Datei wurde nicht gesendet.");
        return std::nullopt;
    };
    // The size is checked before reading. A file larger than kMaxAnfrageNutzlast is not cut short
    // but not sent at all.
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec)
        return lesefehler();
    if (groesse > kMaxAnfrageNutzlast) {
        protokoll.Meldung("Stream : Datei ist zu groß ! Datei wurde nicht gesendet.");
        return std::nullopt;
    }
    protokoll.Meldung(std::to_string(groesse) + " Bytes.");
    std::string inhalt(groesse, '\0');
    // The read fails if fewer bytes than file_size reported can be read.
    if (!ein.read(inhalt.data(), std::streamsize(inhalt.size())))
        return lesefehler();
    return inhalt;
}

std::optional<std::string> Nutzlast(const std::string& befehl, const Serverdaten& daten,
                                    const std::filesystem::path& verzeichnis,
                                    Protokoll& protokoll) {
    switch (Anfrageart(befehl)) {
    case Art::Datei:
        return Datei_lesen(daten.Transferdatei, verzeichnis, protokoll);
    case Art::Tagessatz:
        return daten.Sendesatz.schreiben();
    case Art::Monatsergebnis:
        return std::string(daten.Monatsergebnis.data(), daten.Monatsergebnis.size());
    case Art::Jahresstatistik:
        return std::string(daten.Jahresstatistik.data(), daten.Jahresstatistik.size());
    case Art::Passwort:
        return daten.Passwortblock;
    case Art::Nichts:
        break;
    }
    // Nichts gives an empty payload rather than nullopt, so the request is still sent.
    return std::string();
}

} // namespace

bool im_Datumsfenster(std::string_view befehl, std::string_view anlage, double datum,
                      const MyDataInfo& fenster) {
    if (!unterliegt_Datumsfenster(befehl, anlage))
        return true;
    // Compares whole days only: floor drops the time of day. A date of 45000.75 against a MaxDatum
    // of 45000.2 lies inside, because both become 45000.
    const double tag = std::floor(datum);
    return tag >= std::floor(fenster.MinDatum) && tag <= std::floor(fenster.MaxDatum);
}

std::optional<std::string> Anfrage_bauen(const std::string& befehl, const std::string& anlage,
                                         double datum, const Serverdaten& daten,
                                         const std::filesystem::path& programmverzeichnis,
                                         Protokoll& protokoll) {
    auto nutzlast = Nutzlast(befehl, daten, programmverzeichnis, protokoll);
    // Only a file that cannot be read, or is too large, stops the request.
    if (!nutzlast)
        return std::nullopt;
    MyTCPheader kopf;
    kopf.sAnlage = utf8_nach_win1252(anlage);
    kopf.sDatum = Datum_formatieren(datum);
    kopf.sBefehl = befehl;
    kopf.sText = Anfragetext(befehl, daten);
    return Nachricht_bauen(kopf, *nutzlast);
}

} // namespace tavona::net
