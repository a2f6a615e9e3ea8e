/*
 * Fetches the plant's two template name lists from the server and builds the entries of the
 * template box from them.
 */
#include "catalogue/auswahl_holen.h"

#include "catalogue/dateiabruf.h"
#include "catalogue/dateiinhalt.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/vorlagenliste.h"
#include "core/dialoge.h"
#include "core/protokoll.h"

#include <exception>

namespace tavona::katalog {
namespace {

std::vector<std::string> Liste_holen(Katalogumgebung& u, const char* befehl, const char* datei,
                                     const char* fehlermeldung) {
    // A network error is reported, but reading still goes on: a file that arrived anyway is used,
    // and a missing or unreadable file gives an empty list.
    const Abruf abruf = Datei_holen(u, befehl, datei);
    if (abruf.Netzfehler)
        u.dialoge.meldung(fehlermeldung);
    const auto bytes = abruf.vorhanden ? Datei_einlesen(abruf.pfad) : std::nullopt;
    return bytes ? Vorlagenliste::lesen(*bytes).Namen : std::vector<std::string>{};
}

} // namespace

Vorlagenlisten AuswahlHolen(Katalogumgebung& u) {
    Vorlagenlisten listen;
    // An exception is only logged, and any list fetched before it keeps its names. For example, a
    // throw while fetching CxG.TXT leaves Berichte filled and Grafik empty.
    try {
        listen.Berichte =
            Liste_holen(u, "C1", "CxP.TXT", "Berichtsgruppen konnten nicht gelesen werden !");
        listen.Grafik =
            Liste_holen(u, "C2", "CxG.TXT", "Grafikgruppen konnten nicht gelesen werden !");
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! AuswahlHolen");
    }
    return listen;
}

Vorlagenbox Vorlagenbox_fuellen(Auswahlart art, const Vorlagenlisten& listen) {
    Vorlagenbox box;
    if (art == Auswahlart::Berichte) {
        // The fixed entries come first, followed by the templates in file order. Export takes the
        // graph branch, because every kind except Berichte lands in the else.
        box.Eintraege = {"Alle", "Keine"};
        box.Eintraege.insert(box.Eintraege.end(), listen.Berichte.begin(), listen.Berichte.end());
        box.gezeigt = "Keine";
    } else {
        box.Eintraege = {"Keine", "Variabel"};
        box.Eintraege.insert(box.Eintraege.end(), listen.Grafik.begin(), listen.Grafik.end());
        box.gezeigt = "Variabel";
    }
    return box;
}

} // namespace tavona::katalog
