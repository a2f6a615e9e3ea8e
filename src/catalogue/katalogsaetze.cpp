/*
 * Turns the records of XNAM32.TVW into the catalogue. XNAM32_laden fetches the file, checks its
 * size and splits it into Katalogsatz records. Katalogsaetze_uebernehmen builds a Katalogeintrag
 * and Parameterdaten from each record, with its formula prepared and its alias flag looked up in
 * LIMITS.INI. It hands both to Katalog::aufnehmen, and Aufnahme_melden turns the outcome into a
 * Ladestatus and messages.
 */
#include "catalogue/katalogsaetze.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/dateiabruf.h"
#include "catalogue/dateiinhalt.h"
#include "catalogue/formel_vorbereiten.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/satzfolge.h"
#include "catalogue/textalias.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"

#include <algorithm>
#include <system_error>

namespace tavona::katalog {
namespace {

Katalogeintrag Eintrag(const Katalogsatz& s, std::string formel) {
    Katalogeintrag e;
    e.Index = s.Index;
    e.Name = s.Name;
    e.Einheit = s.Einheit;
    e.Kopftexte = s.Kopftexte;
    e.Eingabe_unten = s.Eingabe_unten;
    e.Eingabe_oben = s.Eingabe_oben;
    e.Formel = std::move(formel);
    e.mit_Fehlwerten = s.mit_Fehlwerten;
    e.Berichtsoptionen = s.Berichtsoptionen;
    return e;
}

Parameterdaten Daten(const Katalogsatz& s, bool alias) {
    Parameterdaten d;
    d.Gruppe = s.Gruppe;
    // Digits are capped at 14, so a record with 20 stores 14; Position stays 0 for aufnehmen to
    // set.
    d.Stellen = std::min<int>(s.Stellen, kMaxStellen);
    d.Dezimalen = s.Dezimalen;
    d.Warnung_unten = s.Warnung_unten;
    d.Warnung_oben = s.Warnung_oben;
    d.Alias = alias;
    return d;
}

Ladestatus Fehlerhafte_Daten(Dialoge& dialoge, const std::string& grund, Ladestatus status) {
    dialoge.meldung("Fehlerhafte Daten in XNAM32.TVW");
    dialoge.meldung(grund);
    return status;
}

// The outcome of giving a record its position, with the message when it failed.
Ladestatus Aufnahme_melden(Aufnahme aufnahme, const Katalogsatz& s, Dialoge& dialoge) {
    const std::string index = std::to_string(s.Index);
    const std::string gruppe = std::to_string(s.Gruppe);
    switch (aufnahme) {
    case Aufnahme::aufgenommen:
        return Ladestatus::Erfolg;
    case Aufnahme::doppelt:
        return Fehlerhafte_Daten(dialoge, "Index ist doppelt vorhanden.",
                                 Ladestatus::Index_doppelt);
    case Aufnahme::Index_ungueltig:
        // An invalid index, a group out of range and a full group all end as Katalog_ueberfuellt;
        // only their messages differ.
        return Fehlerhafte_Daten(dialoge, "Index " + index + " liegt außerhalb von 1..253.",
                                 Ladestatus::Katalog_ueberfuellt);
    case Aufnahme::Gruppe_ungueltig:
        return Fehlerhafte_Daten(
            dialoge, "Index " + index + " : Gruppe " + gruppe + " liegt außerhalb von 0..50.",
            Ladestatus::Katalog_ueberfuellt);
    case Aufnahme::Gruppe_voll:
        return Fehlerhafte_Daten(dialoge,
                                 "Index " + index + " : Gruppe " + gruppe + " hat mehr als " +
                                     std::to_string(kMaxMitglieder) + " Parameter.",
                                 Ladestatus::Katalog_ueberfuellt);
    }
    // Reached only for an Aufnahme value outside its enumerators.
    return Ladestatus::Katalog_ueberfuellt;
}

} // namespace

Ladestatus Katalogsaetze_uebernehmen(const std::vector<Katalogsatz>& saetze, const IniDatei& limits,
                                     Dialoge& dialoge, Katalog& katalog, Katalogzaehler& zaehler) {
    katalog.leeren();
    zaehler = Katalogzaehler{};
    // Records past 249 are never looked at: a file of 300 records is treated as its first 249.
    zaehler.Saetze = int(std::min<std::size_t>(saetze.size(), kMaxKatalogsaetze));
    for (int i = 0; i < zaehler.Saetze; ++i) {
        const Katalogsatz& s = saetze[std::size_t(i)];
        if (s.Index == 0 || ist_reserviert(s.Index)) {
            // Skipped records take no position and are only counted; the load reads these counters
            // afterwards for its checks.
            ++(s.Index == 0 ? zaehler.leer : zaehler.reserviert);
            continue;
        }
        // A record counts as alias (text output) when Alias_lesen finds a nonempty entry for its
        // index in LIMITS.INI.
        const bool alias = !Alias_lesen(limits, s.Index).empty();
        auto formel = Formel_vorbereiten(s.Formel, s.Index, limits);
        if (!formel) {
            dialoge.meldung("Veraltetes Formelformat in XNAM32.TVW");
            return Ladestatus::Veraltete_Formel;
        }
        const Ladestatus status = Aufnahme_melden(
            katalog.aufnehmen(Eintrag(s, std::move(*formel)), Daten(s, alias)), s, dialoge);
        // Any failure returns at once and leaves the catalogue with the records accepted so far.
        if (status != Ladestatus::Erfolg)
            return status;
        // Gruppe0 counts accepted records of group 0, which no group list holds.
        if (s.Gruppe == 0)
            ++zaehler.Gruppe0;
    }
    return Ladestatus::Erfolg;
}

Ladestatus XNAM32_laden(Katalogumgebung& u, Anlagenkatalog& ziel) {
    const Abruf abruf = Datei_holen(u, "CN", "XNAM32.TVW");
    if (!abruf.vorhanden) {
        u.dialoge.meldung("Kann die Datei XNAM32.TVW  nicht finden !");
        return Ladestatus::XNAM32_fehlt;
    }
    std::error_code ec;
    // With an error code, file_size returns a value that need not divide by 178. The format check
    // is therefore skipped when ec is set, and reading the file decides instead.
    if (std::filesystem::file_size(abruf.pfad, ec) % Katalogsatz::kBytes != 0 && !ec) {
        u.dialoge.meldung("Veraltetes Format von  XNAM32.TVW  !");
        return Ladestatus::Veraltetes_Format;
    }
    const auto bytes = Datei_einlesen(abruf.pfad);
    // A read failure and a failed split are both reported as a missing file.
    const auto saetze = bytes ? Saetze_lesen<Katalogsatz>(*bytes) : std::nullopt;
    if (!saetze) {
        u.dialoge.meldung("Fehler beim Öffnen von XNAM32.TVW");
        return Ladestatus::XNAM32_fehlt;
    }
    return Katalogsaetze_uebernehmen(*saetze, u.limits_ini, u.dialoge, ziel.katalog, ziel.zaehler);
}

} // namespace tavona::katalog
