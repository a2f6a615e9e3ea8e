/*
 * Reads option values shared by several commands. Each malformed value becomes an Aufruffehler,
 * and an index the plant's catalogue lacks becomes a Befehlsfehler.
 */
#include "cli/optionswerte.h"

#include "catalogue/katalog.h"
#include "cli/arbeitsplatz.h"
#include "core/kalender.h"
#include "core/zahlen.h"

#include <algorithm>

namespace tavona::cli {

double Tag_lesen(const Optionen& o, const std::string& name) {
    const auto tag = Datum_lesen(o.pflicht(name));
    if (!tag)
        throw Aufruffehler("Kein Datum TT.MM.JJJJ bei " + name + ": " + o.pflicht(name));
    return *tag;
}

int Ganzzahl_lesen(const std::string& text, const std::string& name) {
    const auto zahl = Ganzzahl_umwandeln(text);
    if (!zahl || *zahl < 0 || *zahl > 100000)
        throw Aufruffehler("Keine gültige Zahl bei " + name + ": " + text);
    return int(*zahl);
}

std::vector<int> Parameterliste(const std::string& text, const katalog::Katalog& katalog) {
    std::vector<int> indizes;
    std::size_t start = 0;
    // Splits at every comma, including an empty piece after a trailing comma. For example, "2,5"
    // yields 2, then 5, and ends with start at 4, past size 3. Each piece goes through
    // Ganzzahl_lesen, and duplicates are kept.
    while (start <= text.size()) {
        const auto komma = std::min(text.find(',', start), text.size());
        const int index = Ganzzahl_lesen(text.substr(start, komma - start), "--parameter");
        // 0 passes Ganzzahl_lesen's range but is refused here, as is any index above 249.
        if (index < 1 || index > 249 || !katalog.enthaelt(index))
            throw Befehlsfehler("Der Parameter " + std::to_string(index) +
                                " ist nicht im Katalog der Anlage.");
        indizes.push_back(index);
        start = komma + 1;
    }
    return indizes;
}

} // namespace tavona::cli
