/*
 * Loads the current plant's catalogue. Init_Names_und_Groups fetches the side files and LIMITS.INI
 * and reads the plant values and index roles from it. Katalog_aufbauen then loads XNAM32.TVW,
 * checks it, aligns texts, loads groups, reports a changed role configuration and fetches the
 * templates. Each step writes into the shared Anlagenkatalog for later steps, and a failing step
 * stops the chain with its status.
 */
#include "catalogue/katalog_laden.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/dateiabruf.h"
#include "catalogue/gruppen_laden.h"
#include "catalogue/indizes.h"
#include "catalogue/jparm_datei.h"
#include "catalogue/katalogsaetze.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/selektionsdatei.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/server_ini.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"

#include <exception>

namespace tavona::katalog {
namespace {

constexpr int kJahresgruppe = 6; // parameters the annual group should have

// The self-monitoring files of this year and the selective display list;
// true when the plant has such a list.
bool Zusatzdateien_holen(Katalogumgebung& u) {
    // The self-monitoring file name carries the current year from the clock. Only the selection
    // file's fetch result is returned; the other two are not checked.
    const int jahr = Datum_dekodieren(u.uhr.heute()).jahr;
    Datei_holen(u, "CX",
                u.server_ini.lies(server_ini::Eigenueberwachung) + std::to_string(jahr) + ".TXT");
    Datei_holen(u, "CX", u.server_ini.lies(server_ini::Eigenbindung));
    return Datei_holen(u, "CX", Selektionsdatei::Dateiname(u.sitzung.Anlagenkennung)).vorhanden;
}

// "MaxName"; a value that is no usable width counts as the default.
std::size_t Namensbreite(Einstellungsdatei& tavona) {
    const long long breite = tavona.lies(tavona_ini::MaxName);
    // Zero, negative values and values above 255 fall back to the default of MaxName.
    return breite >= 1 && breite <= 255 ? std::size_t(breite)
                                        : std::size_t(tavona_ini::MaxName.vorgabe);
}

void Jahresgruppe_pruefen(const Anlagenkatalog& z, bool warnungen, Dialoge& dialoge) {
    // zaehler.reserviert counts the records with index 181..189 seen in XNAM32.TVW; with 4 of them
    // the message reads "4 von 6".
    if (z.anlage.Pumpstation || !warnungen || z.zaehler.reserviert >= kJahresgruppe)
        return;
    dialoge.meldung("Gruppe JAHRESBERICHT besteht nur\r\naus " +
                    std::to_string(z.zaehler.reserviert) + " von " + std::to_string(kJahresgruppe) +
                    " Parametern !");
}

void Konfiguration_melden(Katalogumgebung& u, Anlagenkatalog& z) {
    if (z.Konfigurationsbits == 0)
        return;
    u.dialoge.meldung("Sie haben Ihre Konfiguration geändert [" +
                      std::to_string(z.Konfigurationsbits) +
                      "].\r\nBitte überprüfen Sie Ihre Parameter-Indizes !");
    // Indexdialoge is empty where there are no windows, and then the message is all that happens.
    if (u.Indexdialoge)
        u.Indexdialoge(z);
}

// Steps after the plant's settings: catalogue, checks, groups, roles, templates.
Ladestatus Katalog_aufbauen(Katalogumgebung& u, Anlagenkatalog& z, int fehlende_Rollen,
                            bool warnungen) {
    // XNAM32_laden runs first because the group check, the role check and the counter message all
    // read what it stored in z.
    if (const Ladestatus s = XNAM32_laden(u, z); s != Ladestatus::Erfolg)
        return s;
    Jahresgruppe_pruefen(z, warnungen, u.dialoge);
    CheckJPARM(u);
    // The bits of roles missing from LIMITS.INI are ORed with those that
    // Rollen_ausserhalb_des_Katalogs derives from the roles and the catalogue just built.
    z.Konfigurationsbits = fehlende_Rollen | Rollen_ausserhalb_des_Katalogs(z.rollen, z.katalog);
    if (z.zaehler.leer > 0)
        u.dialoge.meldung(
            "Anzahl der Werte inkonsistent !\r\nBenachrichtigen Sie Varnholt Systems.");
    // Texts are aligned before XGRUP_laden, which is the building order the catalogue expects
    // before its groups are set.
    z.katalog.Texte_ausrichten(Namensbreite(u.tavona_ini));
    if (const Ladestatus s = XGRUP_laden(u, z); s != Ladestatus::Erfolg)
        return s;
    Konfiguration_melden(u, z);
    // Messbasis is derived only after Indexdialoge, which receives z by reference, so it sees the
    // roles as they stand afterwards.
    z.Messbasis = Messbasis(z.rollen);
    z.vorlagen = AuswahlHolen(u);
    return Ladestatus::Erfolg;
}

} // namespace

Limitsabruf LIMITS_holen(Katalogumgebung& u) {
    const std::string& kennung = u.sitzung.Anlagenkennung;
    const Abruf abruf = Datei_holen(u, "CX", "LIMITS.INI");
    // The server's last answer is tested before the file result; "NO" means the plant is unknown,
    // whatever abruf holds.
    if (u.server.daten().letzte_Antwort == "NO") {
        u.dialoge.meldung("Die Anlage " + kennung +
                          " existiert nicht.\r\nÜberprüfen Sie die Server-Konfiguration !");
        return Limitsabruf::Anlage_fehlt;
    }
    u.protokoll.Meldung("LIMITS.INI für " + kennung + " neu eingelesen.");
    if (!abruf.vorhanden) {
        u.dialoge.meldung("Datei > " + abruf.pfad.string() + " <  nicht gefunden.");
        return Limitsabruf::Datei_fehlt;
    }
    return Limitsabruf::geholt;
}

Ladestatus Init_Names_und_Groups(Katalogumgebung& u, Anlagenkatalog& ziel) {
    try {
        ziel.Selektionsliste = Zusatzdateien_holen(u);
        // A missing plant or file was already reported, and nothing after this point touches ziel.
        if (LIMITS_holen(u) != Limitsabruf::geholt)
            return Ladestatus::Erfolg;
        const bool warnungen = u.tavona_ini.lies(tavona_ini::Warnungen);
        ziel.anlage = Anlagenwerte_lesen(u.limits_ini, u.dialoge, warnungen);
        const int fehlende_Rollen =
            Indizes_lesen(u.limits_ini, ziel.anlage, ziel.rollen, u.dialoge, u.protokoll);
        return Katalog_aufbauen(u, ziel, fehlende_Rollen, warnungen);
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! Init_Names_und_Groups");
        return Ladestatus::unerwarteter_Fehler;
    }
}

} // namespace tavona::katalog
