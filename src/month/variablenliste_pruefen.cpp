/*
 * Checks a list's Folge: each repeat of an index gives one message, and any row with index 0 adds
 * one closing message about the allowed range.
 */
#include "month/variablenliste_pruefen.h"

#include <array>
#include <utility>

namespace tavona::monat {

std::vector<std::string> Variablenliste_pruefen(const Variablenliste& liste) {
    std::vector<std::string> meldungen;
    std::array<bool, kInterneVariablen + 1> belegt{};
    bool fehlerhaft = false;
    for (const int index : liste.Folge) {
        if (index == 0) {
            fehlerhaft = true;
        } else if (std::exchange(belegt[std::size_t(index)], true)) {
            meldungen.push_back("Interne Variable : Index " + std::to_string(index) +
                                " ist mehrfach belegt !");
        }
    }
    if (fehlerhaft)
        meldungen.push_back("Die Indexnummern der internen Variablen\r\n"
                            "sind fehlerhaft (nur 1..100 erlaubt) !");
    return meldungen;
}

} // namespace tavona::monat
