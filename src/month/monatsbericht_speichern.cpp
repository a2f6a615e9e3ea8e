/*
 * Checks whether a month result may be stored and writes the local month files. It then sends the
 * result record ("WM") and the month text ("WX") to the data server and returns the first failure
 * as a German message.
 */
#include "month/monatsbericht_speichern.h"

#include "catalogue/anlagenkatalog.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monat_auswerten.h"
#include "month/monatstext.h"
#include "month/monatszeitraum.h"

#include <algorithm>

namespace tavona::monat {
namespace {

std::string Monat_Jahr(int monat, int jahr) {
    return std::to_string(monat) + "/" + std::to_string(jahr);
}

} // namespace

std::string Pumpstation_ohne_Monatsergebnis(int monat, int jahr) {
    return "Der Monatsbericht " + Monat_Jahr(monat, jahr) +
           " wurde nicht gespeichert: eine Pumpstation hat kein Monatsergebnis.";
}

std::optional<std::string> Monatsbericht_speichern(Auswertungsumgebung& u, const Berichtslauf& lauf,
                                                   const Monatsauswertung& m,
                                                   const Variablenliste& variablen) {
    const std::string monat = Monat_Jahr(lauf.Monat, lauf.Jahr);
    // The pump station check comes first, so it wins over an incomplete evaluation.
    if (u.anlage.anlage.Pumpstation)
        return Pumpstation_ohne_Monatsergebnis(lauf.Monat, lauf.Jahr);
    if (m.Fehler || m.aus_Bericht)
        return "Der Monatsbericht " + monat +
               " wurde nicht gespeichert: die Auswertung ist "
               "nicht vollständig.";
    // The local files are written before any server command, so they stay on disk even when both
    // commands fail.
    Monatsdateien_schreiben(u, lauf, m, variablen);
    Server& server = u.monat.server;
    auto& daten = server.daten();
    const std::string satz = Monatsergebnis_schreiben(m.Ergebnis);
    // The record text goes to the start of the server's result buffer before "WM" is issued.
    std::copy(satz.begin(), satz.end(), daten.Monatsergebnis.begin());
    const std::string& kennung = u.monat.sitzung.Anlagenkennung;
    if (!server.ServerBefehl("WM", kennung, Monatsbeginn(daten.DataInfo, lauf.Monat, lauf.Jahr)))
        return "Das Monatsergebnis " + monat + " konnte nicht gespeichert werden !";
    // Reached only after "WM" succeeded; the transfer name is set before "WX", which gets the
    // session's current date instead of the month's beginning.
    daten.Transferdatei = Monatstext_Dateiname(lauf.Monat, lauf.Jahr);
    if (!server.ServerBefehl("WX", kennung, u.monat.sitzung.aktuelles_Datum))
        return daten.Transferdatei + " konnte nicht gespeichert werden !";
    return std::nullopt;
}

} // namespace tavona::monat
