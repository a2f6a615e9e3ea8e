#include "server/anmeldebefehl.h"

#include "core/passwort.h"
#include "net/protokoll/befehle.h"

namespace tavona::server {
namespace {

constexpr std::size_t kMinKennwort = 2;

} // namespace

Antwort Befehl_PP(Dienste& d, const Anfrage& a) {
    const std::string name = a.text();
    const net::Passwortblock block = net::Passwortblock_lesen(a.nutzlast);
    const auto stufe = d.benutzer.pruefen(name, block.passwort);
    if (!stufe)
        return Antwort::nein("Falsches Kennwort !");
    Antwort antwort = Antwort::ok(std::string(1, char(*stufe)), name);
    if (!block.neues_passwort)
        return antwort;
    const std::string& neu = *block.neues_passwort;
    if (neu == net::kFernPasswort) {
        antwort.notiz = "Kennwort \"@fern\" nicht übernommen";
    } else if (neu.size() < kMinKennwort) {
        antwort.notiz = "neues Kennwort zu kurz, nicht übernommen";
    } else {
        d.benutzer.kennwort_setzen(name, neu);
        antwort.notiz = "Kennwort geändert";
        antwort.mitteilung = net::kUser;
    }
    return antwort;
}

} // namespace tavona::server
