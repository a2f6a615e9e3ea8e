#include "month/monatsbericht_speichern.h"

#include "catalogue/anlagenkatalog.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monat_auswerten.h"
#include "month/monatstext.h"

#include <algorithm>

namespace tavona::monat {

std::optional<std::string> Monatsbericht_speichern(Auswertungsumgebung& u, const Berichtslauf& lauf,
                                                   const Monatsauswertung& m) {
    const std::string monat = std::to_string(lauf.Monat) + "/" + std::to_string(lauf.Jahr);
    if (m.Fehler || m.aus_Bericht || u.anlage.anlage.Pumpstation)
        return "Der Monatsbericht " + monat +
               " wurde nicht gespeichert: die Auswertung ist "
               "nicht vollständig.";
    Monatsdateien_schreiben(u, lauf, m);
    Server& server = u.monat.server;
    auto& daten = server.daten();
    const std::string satz = Monatsergebnis_schreiben(m.Ergebnis);
    std::copy(satz.begin(), satz.end(), daten.Monatsergebnis.begin());
    const std::string& kennung = u.monat.sitzung.Anlagenkennung;
    if (!server.ServerBefehl("WM", kennung, Datum_kodieren(lauf.Jahr, lauf.Monat, 1)))
        return "Das Monatsergebnis " + monat + " konnte nicht gespeichert werden !";
    daten.Transferdatei = Monatstext_Dateiname(lauf.Monat, lauf.Jahr);
    if (!server.ServerBefehl("WX", kennung, u.monat.sitzung.aktuelles_Datum))
        return daten.Transferdatei + " konnte nicht gespeichert werden !";
    return std::nullopt;
}

} // namespace tavona::monat
