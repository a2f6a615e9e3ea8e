/*
 * Applies and stores the selection templates of the "Auswahl" page. Choosing a stored name fetches
 * the file from the server with "CX", reads it as a report or graph selection and hands it to the
 * catalogue. The built-in names set or keep the selection without any fetch. Saving checks the
 * name, writes the catalogue's current selection into the program folder, names that file as the
 * transfer file and sends it with "WX".
 */
#include "catalogue/auswahlvorlagen.h"

#include "catalogue/dateiabruf.h"
#include "catalogue/dateiinhalt.h"
#include "catalogue/katalog.h"
#include "catalogue/katalogumgebung.h"
#include "core/dialoge.h"
#include "core/server.h"
#include "core/sitzung.h"

namespace tavona::katalog {
namespace {

// The message texts for one template kind, one for each of its three ways to fail.
struct Ladetexte {
    const char* Endung;
    const char* Netzfehler; // nothing: a failed fetch counts as a missing file
    const char* fehlt;
    const char* Lesefehler;
};

constexpr Ladetexte kBerichtsvorlage = {".CxP", "Auswahl konnte nicht gelesen werden !",
                                        "Auswahl existiert nicht !",
                                        "Fehler beim Lesen der Auswahl !"};
constexpr Ladetexte kGrafikvorlage = {".CxG", nullptr, "Grafik-Auswahl existiert nicht !",
                                      "Fehler beim Lesen der Grafik-Auswahl !"};

// The bytes of a stored template; nothing (after a message) when it did not come.
std::optional<std::string> Vorlage_holen(Katalogumgebung& u, const std::string& name,
                                         const Ladetexte& t) {
    const Abruf abruf = Datei_holen(u, "CX", name + t.Endung);
    // A network error with its own text comes first; otherwise a missing file is reported. Graph
    // templates have no network text, so a failed fetch with no file shows "Grafik-Auswahl
    // existiert nicht !", and a failed fetch whose file still arrived is read.
    const char* fehler = abruf.Netzfehler && t.Netzfehler ? t.Netzfehler
                         : !abruf.vorhanden               ? t.fehlt
                                                          : nullptr;
    if (fehler) {
        u.dialoge.meldung(fehler);
        return std::nullopt;
    }
    auto bytes = Datei_einlesen(abruf.pfad);
    // An unreadable file is reported and nothing is returned.
    if (!bytes)
        u.dialoge.meldung(t.Lesefehler);
    return bytes;
}

void Berichtsvorlage_waehlen(const std::string& name, Katalogumgebung& u, Katalog& katalog) {
    std::optional<Berichtsauswahl> auswahl;
    if (name == "Alle" || name == "Keine") {
        // The built-in names set all 253 flags without a fetch: "Alle" sets them true, "Keine"
        // sets them false.
        auswahl.emplace().gewaehlt.fill(name == "Alle");
    } else if (const auto bytes = Vorlage_holen(u, name, kBerichtsvorlage)) {
        // A file of the wrong size yields nothing, and the catalogue silently keeps its selection.
        auswahl = Berichtsauswahl::lesen(*bytes);
    }
    if (auswahl)
        katalog.uebernehmen(*auswahl);
}

void Grafikvorlage_waehlen(const std::string& name, Katalogumgebung& u, Katalog& katalog) {
    // "Variabel" leaves the current graph settings as they are.
    if (name == "Variabel")
        return;
    if (name == "Keine") {
        // "Keine" keeps each index's graph settings but sets Anzeige to -1, for every index from 1
        // to 253.
        for (int index = 1; index <= kIndexzahl; ++index) {
            Grafikeinstellung e = katalog.parameter(index).Grafik;
            e.Anzeige = -1;
            katalog.Grafik_setzen(index, e);
        }
        return;
    }
    const auto bytes = Vorlage_holen(u, name, kGrafikvorlage);
    if (const auto auswahl = bytes ? Grafikauswahl::lesen(*bytes) : std::nullopt)
        katalog.uebernehmen(*auswahl);
}

int Grafikwerte(const Katalog& katalog) {
    int anzahl = 0;
    // Counts only the indices that the catalogue contains and whose graph setting is selected.
    for (int index = 1; index <= kIndexzahl; ++index)
        if (katalog.enthaelt(index) && katalog.parameter(index).Grafik.ausgewaehlt())
            ++anzahl;
    return anzahl;
}

// The name becomes a file of the program folder and of the server.
bool Name_zulaessig(Auswahlart art, const std::string& name, Dialoge& dialoge) {
    // An empty name or one of only spaces is refused without a message.
    if (name.find_first_not_of(' ') == std::string::npos)
        return false;
    if (name.find('.') != std::string::npos) {
        dialoge.meldung("Name mit . nicht erlaubt !");
        return false;
    }
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            dialoge.meldung("Name mit / oder \\ nicht erlaubt !");
            return false;
        }
    const char* eigener = art == Auswahlart::Berichte ? "Alle" : "Variabel";
    // Refused silently: "Keine" and the box's own entry for the kind. For example, a report
    // template named "Variabel" is allowed, but a graph template with that name is not.
    return name != "Keine" && name != eigener;
}

} // namespace

void Vorlage_waehlen(Auswahlart art, const std::string& name, Katalogumgebung& u,
                     Katalog& katalog) {
    if (art == Auswahlart::Berichte)
        Berichtsvorlage_waehlen(name, u, katalog);
    else
        Grafikvorlage_waehlen(name, u, katalog);
}

bool Vorlage_speicherbar(Auswahlart art, const Katalog& katalog, Dialoge& dialoge) {
    if (art == Auswahlart::Berichte)
        return true;
    const int anzahl = Grafikwerte(katalog);
    // The limit of seven applies only to graphs, so an export template may hold more. Both kinds
    // need at least one selected value.
    if (art == Auswahlart::Grafik && anzahl > kMaxGrafikwerte) {
        dialoge.meldung("Mehr als " + std::to_string(kMaxGrafikwerte) +
                        " Werte für Grafik ausgewählt !");
        return false;
    }
    return anzahl > 0;
}

std::optional<std::string> Vorlagenname_erfragen(Dialoge& dialoge) {
    return dialoge.eingabe("Berichtsauswahl speichern", "Auswahl speichern als ?", "");
}

bool Vorlage_speichern(Auswahlart art, const std::string& name, Katalogumgebung& u,
                       const Katalog& katalog) {
    if (!Name_zulaessig(art, name, u.dialoge))
        return false;
    const bool bericht = art == Auswahlart::Berichte;
    const std::string datei = name + (bericht ? ".CxP" : ".CxG");
    // The catalogue's current selection is serialised, in the format that matches the file
    // extension.
    const std::string bytes = bericht ? katalog.Berichtsauswahl_lesen().schreiben()
                                      : katalog.Grafikauswahl_lesen().schreiben();
    switch (Datei_schreiben(u.sitzung.Programmverzeichnis / datei, bytes)) {
    case Schreibfehler::nicht_angelegt:
        u.dialoge.meldung("Kann Auswahldatei nicht anlegen !");
        return false;
    case Schreibfehler::nicht_geschrieben:
        u.dialoge.meldung("Fehler beim Schreiben der Auswahldatei !");
        return false;
    case Schreibfehler::keiner:
        break;
    }
    // The server picks up the file named as the transfer file, so the name must be set before "WX"
    // is sent.
    u.server.daten().Transferdatei = datei;
    if (!u.server.ServerBefehl("WX", u.sitzung.Anlagenkennung, u.sitzung.aktuelles_Datum)) {
        u.dialoge.meldung("Auswahldatei konnte nicht übertragen werden !");
        return false;
    }
    u.dialoge.meldung("Auswahl als Datei " + datei + " gespeichert.");
    return true;
}

} // namespace tavona::katalog
