/*
 * Computes one catalogued parameter of a day. It cuts the formula body out of the catalogue
 * entry's stored form and chooses the formula kind by the letters in that body. The result is
 * written into the day's slot. Any exception skips the write and is logged. `Formeln_Berechnen`
 * repeats this over the display list.
 */
#include "formula/formel_berechnen.h"

#include "catalogue/katalog.h"
#include "core/tagessatz.h"
#include "formula/auswertung.h"
#include "formula/bezugsformeln.h"
#include "formula/rechenformel.h"

#include <algorithm>
#include <optional>

namespace tavona::formel {
namespace {

// Formulas settle over this many passes whatever their order.
constexpr int kDurchgaenge = 3;

// Annual values (181..189), the lock mark and the date are never formula results.
bool berechenbar(int index) {
    return index >= 1 && index <= kMaxVerweis && !katalog::ist_reserviert(index);
}

// The text between "$F" and the next "$" of the stored form.
std::optional<std::string> Formelkoerper(const std::string& form) {
    // "xx$FD00012*1$yy" gives "D00012*1". Without a "$" after "$F", no body is returned.
    const auto anfang = form.find("$F");
    if (anfang == std::string::npos)
        return std::nullopt;
    const auto ende = form.find('$', anfang + 2);
    if (ende == std::string::npos)
        return std::nullopt;
    return form.substr(anfang + 2, ende - anfang - 2);
}

double auswerten(Auswertung& a, const std::string& koerper, bool mit_Fehlwerten) {
    // A "D", "S" or "V" anywhere makes a reference formula, but only a leading "S" or "D" selects
    // those kinds. Every other case goes to the comparison, so "W00001+D" is parsed as a
    // comparison. "J" and "N" count only when none of the three is present.
    if (koerper.find_first_of("DSV") != std::string::npos) {
        if (koerper.starts_with('S'))
            return Summenformel(a, koerper);
        if (koerper.starts_with('D'))
            return Differenzformel(a, koerper);
        return Vergleichsformel(a, koerper);
    }
    if (koerper.find_first_of("NJ") != std::string::npos)
        return Logikformel(a, koerper);
    return Rechenformel(a, koerper, mit_Fehlwerten);
}

} // namespace

void Formel_Berechnen(Tagessatz& tag, int index, const Tagessatz& vortag,
                      const katalog::Katalog& katalog, const Formelmeldungen& meldungen) {
    if (!berechenbar(index))
        return;
    const katalog::Katalogeintrag* eintrag = katalog.eintrag_von(index);
    const auto koerper = eintrag ? Formelkoerper(eintrag->Formel) : std::nullopt;
    if (!koerper)
        return;
    // A fresh state per formula resets the box flag and the missing-value flags for every
    // parameter and every pass.
    Auswertung a(tag, vortag, index, meldungen);
    try {
        tag.setze(index, auswerten(a, *koerper, eintrag->mit_Fehlwerten));
    } catch (const std::exception&) {
        // `setze` was not reached, so the slot keeps its previous value.
        a.meldung("Fehler in Formel:  Wert(" + std::to_string(index) + ") = " + *koerper);
    }
}

void Formeln_Berechnen(Tagessatz& tag, const Tagessatz& vortag, const katalog::Katalog& katalog,
                       const Formelmeldungen& meldungen) {
    const auto& liste = katalog.Anzeigeliste();
    // Only the first `Wertzahl` list positions are visited, and entries the catalogue does not
    // contain are skipped.
    const auto positionen = std::min(liste.size(), std::size_t(katalog.Wertzahl()));
    // A formula that reads a parameter computed later in the list sees the fresh value on the next
    // pass. "D" and "S" read the day before rather than their own new value, so repeating a pass
    // does not add a total twice.
    for (int durchgang = 0; durchgang < kDurchgaenge; ++durchgang)
        for (std::size_t i = 0; i < positionen; ++i)
            if (katalog.enthaelt(liste[i]))
                Formel_Berechnen(tag, liste[i], vortag, katalog, meldungen);
}

} // namespace tavona::formel
