/*
 * Decides whether a request may run on a connection. bedarf maps a command code, and for "WX" also
 * the file name, to the rights it needs, and erfuellt compares these with the user logged on.
 * Recht_fehlt combines the two and refuses only requests that need a right the user's level lacks.
 * Rechte_laden reads the rights table from the server-wide files as fixed-size records.
 */
#include "server/rechtepruefung.h"

#include "core/rechte.h"
#include "core/server_ini.h"
#include "server/namen.h"

#include <vector>

namespace tavona::server {
namespace {

// What a request needs. `rechte` empty and `verwalter` false: any logged-on user.
struct Bedarf {
    std::vector<Recht> rechte;
    bool verwalter = false;
};

// Needs level 1, whatever the table allows.
const Bedarf kVerwalter{{}, true};

// Callers pass text already in capitals, and the pattern is raised to capitals too, so
// "motxt_3.tvw" matches "MOTXT_".
bool beginnt_mit(const std::string& text, std::string_view anfang) {
    return text.starts_with(Grossschreibung(anfang));
}

bool endet_auf(const std::string& text, std::string_view ende) {
    return text.ends_with(Grossschreibung(ende));
}

Bedarf fuer_Datei(int anlage, const std::string& datei) {
    const std::string name = Grossschreibung(datei);
    // Files without a plant need only this right, whatever their name.
    if (anlage == 0)
        return {{Recht::Parameter_Indizes_einstellen}};
    // The checks run in this order and the first match wins; a name that matches none needs the
    // administrator.
    if (name == "LIMITS.INI")
        return {{Recht::Grenzwerte_aendern, Recht::Parameter_Indizes_einstellen,
                 Recht::Monatsprotokoll_einstellen, Recht::Monatsprotokoll_speichern}};
    if (name == Grossschreibung("Monat_Opt_1.tvw"))
        return {{Recht::Monatsprotokoll_einstellen}};
    if (beginnt_mit(name, "MOTXT_"))
        return {{Recht::Monatsprotokoll_speichern}};
    if (beginnt_mit(name, "DABAY_ALLSTAT_"))
        return {{Recht::Jahresbericht_speichern}};
    if (name == Grossschreibung("EKVO_Hessen.TVW") ||
        name == Grossschreibung(server_ini::Eigenbindung.vorgabe) ||
        beginnt_mit(name, server_ini::Eigenueberwachung.vorgabe))
        return {{Recht::Parameter_Indizes_einstellen}};
    if (beginnt_mit(name, "AQS"))
        return {{Recht::AQS_Werte_eingeben}};
    // An empty list is met by any active log-on.
    if (endet_auf(name, ".CxP") || endet_auf(name, ".CxG"))
        return {};
    return kVerwalter;
}

// Nothing: the request only reads.
std::optional<Bedarf> bedarf(const Anfrage& a) {
    const std::string_view code = a.kopf.sBefehl;
    if (code == "DW" || code == "WB")
        return Bedarf{{Recht::Messwerte_eingeben}};
    if (code == "DZ")
        return Bedarf{{Recht::Schnelleingabe}};
    if (code == "WM")
        return Bedarf{{Recht::Monatsprotokoll_speichern}};
    if (code == "WJ")
        return Bedarf{{Recht::Jahresbericht_speichern}};
    if (code == "DE" || code == "DK")
        return Bedarf{{Recht::Online_Daten_abrufen}};
    // A "WX" without a plant counts as plant 0.
    if (code == "WX")
        return fuer_Datei(a.anlage.value_or(0), a.text());
    // Every other code is treated as a read and passes without a check.
    return std::nullopt;
}

} // namespace

Rechtetabelle Rechte_laden(Dienste& d) {
    Rechtetabelle tabelle;
    // Plant 0 is where server-wide files are read from.
    const auto datei = d.dateien.lesen(0, Rechtetabelle::kDateiname);
    if (!datei) {
        tabelle.alle_Stufen(1);
        return tabelle;
    }
    // Entry k starts at (k-1)*kBytes. A file too short for an entry ends the loop and leaves that
    // entry and all later ones as they were built.
    for (int k = 1; k <= Rechtetabelle::kAnzahl; ++k) {
        const std::size_t ab = std::size_t(k - 1) * Rechteeintrag::kBytes;
        if (ab + Rechteeintrag::kBytes > datei->size())
            break;
        tabelle[k] =
            *Rechteeintrag::lesen(std::string_view(*datei).substr(ab, Rechteeintrag::kBytes));
    }
    // A first entry without the expected name marks the file as faulty, and the same fallback as
    // for a missing file applies.
    if (tabelle[1].Name != Rechtetabelle::kErsterName)
        tabelle.alle_Stufen(1);
    return tabelle;
}

namespace {

bool erfuellt(const Bedarf& b, const Anmeldung& anmeldung) {
    if (!anmeldung.aktiv())
        return false;
    if (b.verwalter)
        return anmeldung.stufe == 1;
    if (b.rechte.empty())
        return true;
    // Any one of the listed rights is enough, checked against the user's level in the table read
    // at log-on.
    for (Recht r : b.rechte)
        if (anmeldung.rechte.erlaubt(r, anmeldung.stufe))
            return true;
    return false;
}

} // namespace

std::optional<Antwort> Recht_fehlt(const Anfrage& a, const Anmeldung& anmeldung) {
    const auto b = bedarf(a);
    if (!b || erfuellt(*b, anmeldung))
        return std::nullopt;
    return Antwort::fehler(kKeineRechte);
}

} // namespace tavona::server
