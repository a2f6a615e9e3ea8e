/*
 * Reads the annual-report column file and checks it when a plant is loaded. JPARM32_lesen opens
 * the file, reads it, cuts the bytes to 200 records and lets Saetze_lesen split them. CheckJPARM
 * fetches the file, rejects a size that is no multiple of 53 and then calls JPARM32_lesen only for
 * its messages.
 */
#include "catalogue/jparm_datei.h"

#include "catalogue/dateiabruf.h"
#include "catalogue/dateiinhalt.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/satzfolge.h"
#include "core/dialoge.h"
#include "core/protokoll.h"

#include <exception>
#include <fstream>

namespace tavona::katalog {

std::optional<std::vector<Jahresspalte>> JPARM32_lesen(const std::filesystem::path& pfad,
                                                       Dialoge& dialoge) {
    if (!std::ifstream(pfad, std::ios::binary)) {
        dialoge.meldung("Kann Datei  JPARM32.TVW  nicht öffnen !");
        return std::nullopt;
    }
    auto bytes = Datei_einlesen(pfad);
    // With 53-byte records the cut starts at 201 × 53 = 10653 bytes and keeps 200 × 53 = 10600.
    if (bytes && bytes->size() >= (kMaxJahresspalten + 1) * Jahresspalte::kBytes) {
        dialoge.meldung("Fehler : JPARM32.TVW enthält mehr als " +
                        std::to_string(kMaxJahresspalten) + " Parameter !");
        bytes->resize(kMaxJahresspalten * Jahresspalte::kBytes);
    }
    auto spalten = bytes ? Saetze_lesen<Jahresspalte>(*bytes) : std::nullopt;
    if (!spalten)
        dialoge.meldung("Kann Datei  JPARM32.TVW  nicht lesen !");
    return spalten;
}

void CheckJPARM(Katalogumgebung& u) {
    try {
        const Abruf abruf = Datei_holen(u, "CJ", "JPARM32.TVW");
        if (!abruf.vorhanden) {
            u.dialoge.meldung("Kann die Datei  JPARM32.TVW  nicht finden !");
            return;
        }
        if (std::filesystem::file_size(abruf.pfad) % Jahresspalte::kBytes != 0) {
            u.dialoge.meldung("Veraltetes Format von  JPARM32.TVW  !");
            return;
        }
        JPARM32_lesen(abruf.pfad, u.dialoge);
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! CheckJPARM");
    }
}

} // namespace tavona::katalog
