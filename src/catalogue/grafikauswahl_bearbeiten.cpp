/*
 * Applies the graph-selection edits to the catalogue. It toggles a parameter's graph mark, lists
 * the marked parameters and checks a template group name. Bounds go out as text through
 * Grenzen_zeigen and come back through Einstellung_uebernehmen. That function only returns a new
 * setting and does not touch the catalogue.
 */
#include "catalogue/grafikauswahl_bearbeiten.h"

#include "catalogue/katalog.h"
#include "catalogue/textbreite.h"
#include "core/dialoge.h"
#include "core/zahlen.h"

namespace tavona::katalog {
namespace {

// Fallbacks for unreadable bound texts, the same values Grenzen_zeigen proposes. kAbNull and
// kGrenzen are the Anzeige modes 0 and 2.
constexpr double kOben = 1000, kUnten = 0, kSchritt = 100;
constexpr int kAbNull = 0, kGrenzen = 2;

// Trims spaces only, so tabs stay. A text of nothing but spaces gives an empty string.
std::string ohne_Raender(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

} // namespace

void Grafik_waehlen(Katalog& katalog, int index, bool gewaehlt) {
    Grafikeinstellung e = katalog.parameter(index).Grafik;
    // An already marked parameter keeps its mode (1 or 2) and is not reset to 0.
    if (gewaehlt == e.ausgewaehlt())
        return;
    // Unmarking writes -1 but keeps Unten, Oben and Schritt in the stored setting.
    e.Anzeige = gewaehlt ? kAbNull : -1;
    katalog.Grafik_setzen(index, e);
}

std::vector<int> Grafikparameter(const Katalog& katalog) {
    std::vector<int> indizes;
    // Every index from 1 to kIndexzahl is tried in turn, so the result is ascending.
    for (int index = 1; index <= kIndexzahl; ++index)
        if (katalog.enthaelt(index) && katalog.parameter(index).Grafik.ausgewaehlt())
            indizes.push_back(index);
    return indizes;
}

Grenzentexte Grenzen_zeigen(const Grafikeinstellung& e, char trenner) {
    // Every mode other than 2, including -1 (not selected), shows the fixed proposals instead of
    // the stored bounds.
    if (e.Anzeige != kGrenzen)
        return {"1000", "0", "100"};
    return {Zahl_formatieren(e.Oben, 2, trenner), Zahl_formatieren(e.Unten, 2, trenner),
            Zahl_formatieren(e.Schritt, 2, trenner)};
}

std::optional<Grafikeinstellung> Einstellung_uebernehmen(const Grafikeinstellung& alt, int anzeige,
                                                         const Grenzentexte& texte,
                                                         Dialoge& dialoge, bool warnungen) {
    // Copying the old setting keeps the stored bounds when a mode other than 2 is chosen.
    Grafikeinstellung neu = alt;
    neu.Anzeige = anzeige;
    if (anzeige != kGrenzen)
        return neu;
    neu.Oben = Zahl_lesen(texte.Oben, "", kOben, dialoge, warnungen);
    neu.Unten = Zahl_lesen(texte.Unten, "", kUnten, dialoge, warnungen);
    neu.Schritt = Zahl_lesen(texte.Schritt, "", kSchritt, dialoge, warnungen);
    // The graph divides its band by these; a band without height or steps cannot be drawn.
    if (neu.Oben <= neu.Unten) {
        dialoge.meldung("Die obere Grenze muss größer als die untere sein !");
        return std::nullopt;
    }
    if (neu.Schritt <= 0) {
        dialoge.meldung("Die Schrittweite muss größer als 0 sein !");
        return std::nullopt;
    }
    return neu;
}

std::optional<std::string> Gruppenname_pruefen(const std::string& name, Dialoge& dialoge) {
    const std::string gruppe = ohne_Raender(name);
    if (Zeichenzahl(gruppe) < 2) {
        dialoge.meldung("Name soll mind. 2 Zeichen haben !");
        return std::nullopt;
    }
    if (gruppe.find('.') != std::string::npos) {
        dialoge.meldung("Name mit . nicht erlaubt !");
        return std::nullopt;
    }
    return gruppe;
}

} // namespace tavona::katalog
