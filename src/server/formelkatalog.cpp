/*
 * Builds the formula catalogue from a plant's three files. The records of XNAM32.TVW are taken
 * over with LIMITS.INI read as an ini file, then the groups of XGRUP.TVW are added. Every loader
 * box is collected by a Ladeprotokoll instead of being shown. If either step does not succeed,
 * Katalogfehler carries the collected texts. Formelkatalog_der_Anlage first fetches the files from
 * the server's store and throws when one is missing.
 */
#include "server/formelkatalog.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/gruppen_laden.h"
#include "catalogue/katalogsaetze.h"
#include "catalogue/satzfolge.h"
#include "core/dialoge.h"
#include "core/ini_datei.h"
#include "server/dateiablage.h"
#include "server/ini_text.h"
#include "server/namen.h"

namespace tavona::server {
namespace {

// The loaders' boxes become the text of the refusal; nobody is asked anything.
class Ladeprotokoll : public Dialoge {
public:
    std::string texte;

    void meldung(const std::string& text) override { anfuegen(text); }
    void warnung(const std::string& text) override { anfuegen(text); }
    // Questions are answered no, three-way questions with cancel and input requests with no value,
    // so no loader goes on as if a user had chosen.
    bool frage(const std::string& text) override {
        anfuegen(text);
        return false;
    }
    Antwort frage3(const std::string& text) override {
        anfuegen(text);
        return Antwort::Abbrechen;
    }
    std::optional<std::string> eingabe(const std::string&, const std::string& frage,
                                       const std::string&) override {
        anfuegen(frage);
        return std::nullopt;
    }

private:
    // Texts are joined with single blanks.
    void anfuegen(const std::string& text) { texte += (texte.empty() ? "" : " ") + text; }
};

} // namespace

katalog::Katalog Formelkatalog(std::string_view xnam32, std::string_view xgrup,
                               std::string_view limits) {
    const auto saetze = katalog::Saetze_lesen<katalog::Katalogsatz>(xnam32);
    // An empty result means the records are not in the format this reader knows.
    if (!saetze)
        throw Katalogfehler("Veraltetes Format von XNAM32.TVW.");
    const IniText ini(limits);
    Ladeprotokoll protokoll;
    katalog::Katalog k;
    katalog::Katalogzaehler zaehler;
    int gruppen = 0;
    // The groups are loaded only when the records were taken over with success.
    if (katalog::Katalogsaetze_uebernehmen(*saetze, IniDatei(ini.datei()), protokoll, k, zaehler) !=
            katalog::Ladestatus::Erfolg ||
        katalog::Gruppen_uebernehmen(katalog::Gruppendatei::lesen(xgrup), protokoll, k, gruppen) !=
            katalog::Ladestatus::Erfolg)
        throw Katalogfehler(protokoll.texte);
    return k;
}

std::string Parametername(const katalog::Katalog& k, int index) {
    const auto* eintrag = k.eintrag_von(index);
    const std::string name = eintrag ? eintrag->Name : std::string();
    // An empty or all-blank name, or a missing entry, gives for example "Index 17"; otherwise only
    // the trailing blanks are cut.
    const auto ende = name.find_last_not_of(' ');
    return ende == std::string::npos ? "Index " + std::to_string(index) : name.substr(0, ende + 1);
}

katalog::Katalog Formelkatalog_der_Anlage(Datenbank& db, int anlage) {
    Dateiablage dateien(db);
    const auto datei = [&](const char* name) {
        auto inhalt = dateien.lesen(anlage, name);
        if (!inhalt)
            throw Katalogfehler("Die Datei " + std::string(name) + " fehlt bei " +
                                Anlagenkennung(anlage) + ".");
        return *inhalt;
    };
    // The files are fetched in this order, so the first missing one is the one named in the error.
    const std::string xnam32 = datei("XNAM32.TVW");
    const std::string xgrup = datei("XGRUP.TVW");
    return Formelkatalog(xnam32, xgrup, datei("LIMITS.INI"));
}

} // namespace tavona::server
