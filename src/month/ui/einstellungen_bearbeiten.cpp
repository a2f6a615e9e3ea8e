#include "month/ui/einstellungen_bearbeiten.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/dateiabruf.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monat_opt.h"
#include "month/ui/anlageneinstellungen_fenster.h"
#include "month/ui/monatsbericht_optionen_fenster.h"

#include <filesystem>
#include <system_error>

namespace tavona::monat {
namespace {

bool vorhanden(const std::filesystem::path& pfad) {
    std::error_code ec;
    return std::filesystem::is_regular_file(pfad, ec);
}

bool Datei_senden(const katalog::Katalogumgebung& u) {
    u.server.daten().Transferdatei = kMonatOptDatei;
    if (u.server.ServerBefehl("WX", u.sitzung.Anlagenkennung, u.sitzung.aktuelles_Datum))
        return true;
    const std::string text = "Fehler ! " + std::string(kMonatOptDatei) + " wurde nicht gesichert.";
    u.dialoge.meldung(text);
    u.protokoll.Meldung(text);
    return false;
}

// The list goes back when the window leaves a file. A list emptied in the
// window leaves none; the server then gets an empty file, so its copy does
// not bring the deleted parameters back at the next fetch.
void Liste_senden(const katalog::Katalogumgebung& u, bool war_vorhanden) {
    const auto pfad = Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, kMonatOptDatei);
    if (vorhanden(pfad)) {
        Datei_senden(u);
        return;
    }
    if (!war_vorhanden || !Datei_ersetzen(pfad, ""))
        return;
    Datei_senden(u);
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
}

} // namespace

bool Anlageneinstellungen_bearbeiten(const Einstellungsbearbeitung& b) {
    if (!b.Recht_anfordern(Recht::Grenzwerte_aendern))
        return false;
    TFo_ini2 fenster({b.anlage.katalog, b.u.limits_ini, b.u.tavona_ini, b.u.protokoll, b.u.dialoge,
                      b.Teilanlage},
                     b.eltern);
    fenster.exec();
    if (!fenster.gespeichert())
        return false;
    Anlagenwerte_uebernehmen(fenster.felder(), b.u.limits_ini, b.anlage.anlage, b.u.dialoge);
    b.Limits_sichern();
    return true;
}

bool Monatsberichtoptionen_bearbeiten(const Einstellungsbearbeitung& b) {
    if (!b.Recht_anfordern(Recht::Monatsprotokoll_einstellen))
        return false;
    katalog::Katalogumgebung u = b.u;
    const katalog::Abruf abruf = katalog::Datei_holen(u, "CX", kMonatOptDatei);
    // Without the server's list, sending one back would overwrite it.
    if (abruf.Netzfehler)
        return false;
    TFo_MonBerEinstell fenster({b.anlage.katalog, b.anlage.Messbasis, b.u.limits_ini,
                                b.u.sitzung.Programmverzeichnis, b.u.dialoge},
                               b.eltern);
    fenster.exec();
    Liste_senden(u, abruf.vorhanden);
    if (!fenster.gespeichert())
        return false;
    b.Limits_sichern();
    return true;
}

} // namespace tavona::monat
