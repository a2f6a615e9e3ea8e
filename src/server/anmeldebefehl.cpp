/*
 * Implements the three log-on steps. Preparation collects the name, the password block, the stored
 * user and the pending wait. The check compares the password with the stored value and may derive
 * a new key. Completion updates the slowdown counters, stores an accepted change and builds the
 * answer. The counters are keyed by the upper-cased name, so names differing only in case share
 * one entry.
 */
#include "server/anmeldebefehl.h"

#include "core/passwort.h"
#include "net/protokoll/befehle.h"
#include "server/namen.h"

namespace tavona::server {
namespace {

constexpr std::size_t kMinKennwort = 2;

bool neues_kennwort_gilt(const std::string& neu) {
    // The reserved remote password and anything shorter than two characters are never accepted as
    // a new password; `notiz` gives the matching log note.
    return neu != net::kFernPasswort && neu.size() >= kMinKennwort;
}

std::string notiz(const std::string& neu) {
    if (neu == net::kFernPasswort)
        return "Kennwort \"@fern\" nicht übernommen";
    if (neu.size() < kMinKennwort)
        return "neues Kennwort zu kurz, nicht übernommen";
    return "Kennwort geändert";
}

} // namespace

Anmeldeversuch Anmeldung_vorbereiten(Dienste& d, const Anfrage& a, const std::string& adresse,
                                     const Anmeldebremse& bremse) {
    Anmeldeversuch v;
    v.name = a.text();
    v.adresse = adresse;
    v.block = net::Passwortblock_lesen(a.nutzlast);
    v.benutzer = d.benutzer.anmeldedaten(v.name);
    v.wartezeit =
        bremse.wartezeit(Grossschreibung(v.name), adresse, std::chrono::steady_clock::now());
    return v;
}

void Anmeldung_pruefen(Anmeldeversuch& v) {
    const Kennwortpruefwert& wert = v.benutzer ? v.benutzer->pruefwert : Kennwort_attrappe();
    v.passt = Kennwort_passt(Kennwort_gross(v.block.passwort), wert) && v.benutzer;
    // A new key is derived only after the old password matched, and only for an acceptable new
    // one; otherwise `neu` stays empty.
    if (v.passt && v.block.neues_passwort && neues_kennwort_gilt(*v.block.neues_passwort))
        v.neu = Kennwort_ableiten(Kennwort_gross(*v.block.neues_passwort));
}

Antwort Anmeldung_abschliessen(Dienste& d, const Anmeldeversuch& v, Anmeldebremse& bremse) {
    if (!v.passt) {
        bremse.fehlschlag(Grossschreibung(v.name), v.adresse, std::chrono::steady_clock::now());
        return Antwort::nein("Falsches Kennwort !");
    }
    bremse.erfolg(Grossschreibung(v.name), v.adresse);
    // The rights level is sent as a single char converted from `stufe`, and the user name goes
    // back in the text.
    Antwort antwort = Antwort::ok(std::string(1, char(v.benutzer->stufe)), v.name);
    if (!v.block.neues_passwort)
        return antwort;
    // The note is set whenever a change was requested, including refused ones. Only an accepted
    // change is stored and announced to all workstations.
    antwort.notiz = notiz(*v.block.neues_passwort);
    if (v.neu) {
        d.benutzer.pruefwert_setzen(v.name, *v.neu);
        antwort.mitteilung = net::kUser;
    }
    return antwort;
}

} // namespace tavona::server
