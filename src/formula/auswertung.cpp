/*
 * Implements the once-per-evaluation message box, forwarding to the log, and the removal of a
 * reference token from formula text for the formula kinds.
 */
#include "formula/auswertung.h"

#include "core/zahlen.h"

namespace tavona::formel {
namespace {

constexpr std::size_t kIndexstellen = 5;

} // namespace

// The flag is set before the callback is checked, so even with an empty `Box` every later fault of
// the same evaluation stays silent.
void Auswertung::box(const std::string& text) {
    if (box_gezeigt_)
        return;
    box_gezeigt_ = true;
    if (meldungen_.Box)
        meldungen_.Box(text);
}

void Auswertung::meldung(const std::string& text) const {
    if (meldungen_.Meldung)
        meldungen_.Meldung(text);
}

Verweis Verweis_entnehmen(std::string& text, std::size_t pos) {
    // Takes up to five characters after the letter. For "W00012+3" at 0, the digits are "00012",
    // the text becomes "+3" and the index is 12. For "W12" the text becomes empty and the fault is
    // `keine_Zahl`.
    const std::string ziffern = text.substr(pos + 1, kIndexstellen);
    text.erase(pos, 1 + ziffern.size());
    const auto index = ziffern.size() == kIndexstellen ? Ganzzahl_umwandeln(ziffern) : std::nullopt;
    if (!index)
        return {0, Verweisfehler::keine_Zahl};
    if (*index < 1 || *index > kMaxVerweis)
        return {0, Verweisfehler::ausserhalb};
    return {int(*index), Verweisfehler::keiner};
}

} // namespace tavona::formel
