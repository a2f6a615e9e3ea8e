#include "core/anmeldung.h"

#include "core/dialoge.h"
#include "core/grossbuchstaben.h"
#include "core/passwort.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "core/win1252.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tavona {
namespace {

constexpr std::size_t kMinLaenge = 2;
constexpr std::size_t kMaxLaenge = 255;
constexpr const char* kZuKurz = "Das Kennwort muß mindestens zwei Zeichen lang sein !";

bool nur_Ziffern_und_Grossbuchstaben(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

std::string a_bis_z_gross(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// The new password as it travels, or nothing (and the reason shown) when no
// change can be requested. The reserved value travels as typed.
std::optional<std::string> neues_Kennwort(const std::string& getippt, Dialoge& dialoge) {
    const std::string kennwort = utf8_nach_win1252(getippt);
    if (kennwort.size() < kMinLaenge) {
        dialoge.meldung(kZuKurz);
        return std::nullopt;
    }
    if (kennwort == net::kFernPasswort)
        return kennwort;
    const std::string gross = a_bis_z_gross(kennwort);
    if (!nur_Ziffern_und_Grossbuchstaben(gross)) {
        dialoge.meldung("Nur die Zeichen A..Z, 0..9 sind erlaubt !");
        return std::nullopt;
    }
    return net::Passwort_kodieren(gross);
}

// What "PP" carries: the encoded password, and for a change the byte 255 and
// the new password.
std::string Passwortblock(const std::string& kennwort, bool aendern,
                          const std::string& neues_kennwort, Dialoge& dialoge) {
    std::string block = net::Passwort_kodieren(Grossbuchstaben_1252(kennwort));
    if (aendern) {
        if (const auto neu = neues_Kennwort(neues_kennwort, dialoge))
            block += net::kPasswortTrenner + *neu;
    }
    return block;
}

} // namespace

Anmeldung::Anmeldung(Sitzung& sitzung, Server& server, const Rechtetabelle& rechte,
                     Protokoll& protokoll, Dialoge& dialoge, const Uhr& uhr)
    : sitzung_(sitzung), server_(server), rechte_(rechte), protokoll_(protokoll), dialoge_(dialoge),
      uhr_(uhr) {}

void Anmeldung::abgemeldet() {
    vor_Abmeldung();
    Rechte_zuruecksetzen();
}

void Anmeldung::Rechte_zuruecksetzen() {
    sitzung_.angemeldet = false;
    sitzung_.Rechtestufe = kStufeAbgemeldet;
}

// An empty "PP" ends the connection's log-on at the server too, so nothing
// more can be written on it; the reply is "not logged on".
void Anmeldung::Server_abmelden() {
    auto& daten = server_.daten();
    daten.Benutzer.clear();
    daten.Passwortblock.clear();
    server_.ServerBefehl("PP", sitzung_.Anlagenkennung, uhr_.jetzt());
}

void Anmeldung::Dialog_geoeffnet() {
    abgemeldet();
    sitzung_.Anmeldung_abgelehnt = false;
}

void Anmeldung::Abbrechen() {
    aendermodus_ = false;
}

Anmeldeergebnis Anmeldung::OK(const std::string& benutzer, const std::string& kennwort,
                              const std::string& neues_kennwort) {
    const bool aendern = std::exchange(aendermodus_, false);
    const std::string alt = utf8_nach_win1252(kennwort).substr(0, kMaxLaenge);
    if (alt.size() < kMinLaenge) {
        dialoge_.meldung(kZuKurz);
        return Anmeldeergebnis::Kennwort_zu_kurz;
    }
    const double jetzt = uhr_.jetzt();
    abgemeldet();
    auto& daten = server_.daten();
    daten.Passwortblock = Passwortblock(alt, aendern, neues_kennwort, dialoge_);
    daten.Benutzer = win1252_nach_utf8(Grossbuchstaben_1252(utf8_nach_win1252(benutzer)));
    // Only an "OK" reply logs on; it also brings the level.
    if (!server_.ServerBefehl("PP", sitzung_.Anlagenkennung, jetzt) || !sitzung_.angemeldet) {
        dialoge_.warnung("Falsches Kennwort !");
        return Anmeldeergebnis::Falsches_Kennwort;
    }
    return Antwort_auswerten(benutzer);
}

Anmeldeergebnis Anmeldung::Antwort_auswerten(const std::string& benutzer) {
    sitzung_.Benutzername = benutzer;
    protokoll_.Meldung("Benutzer " + benutzer +
                       " : Attribut=" + std::to_string(sitzung_.Rechtestufe));
    // Whoever may not enter values may not stay logged on at all.
    if (!Recht_pruefen(Recht::Messwerte_eingeben, rechte_, sitzung_, dialoge_)) {
        abgemeldet();
        sitzung_.Anmeldung_abgelehnt = true;
        return Anmeldeergebnis::Keine_Rechte;
    }
    return Anmeldeergebnis::Angemeldet;
}

bool Anmeldung::Abmelden() {
    const bool war_angemeldet = sitzung_.angemeldet;
    if (war_angemeldet) {
        vor_Abmeldung();
        Server_abmelden();
    }
    Rechte_zuruecksetzen();
    if (war_angemeldet) {
        const std::string text = "Benutzer " + sitzung_.Benutzername + " wurde abgemeldet.";
        dialoge_.meldung(text);
        protokoll_.Meldung(text);
    }
    return war_angemeldet;
}

} // namespace tavona
