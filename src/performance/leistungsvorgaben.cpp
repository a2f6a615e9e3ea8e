/*
 * Builds the starting options of the performance dialog from LIMITS.INI and the plant's index
 * roles. Leistungsvorgaben_lesen reads the stage texts, the performance limits and the stored RG7
 * and RG8 items. It then lets Auswahl apply the rules of the measurement choices, which may fix an
 * item, lock it, and clear Ansicht_frei with a message. The pre-clarification hint and the
 * missing-limit message come last, and the dialog also calls Messbasis4_fuer whenever rg9 is
 * clicked.
 */
#include "performance/leistungsvorgaben.h"

#include "catalogue/indexrollen.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/zahlen.h"

#include <algorithm>

namespace tavona::leistung {
namespace {

using katalog::Rollengruppe;

constexpr const char* kLeistungsgrenzen = "Leistungsgrenzen";
const GanzSchluessel kRG7{kLeistungsgrenzen, "RG7", 0};
const GanzSchluessel kRG8{kLeistungsgrenzen, "RG8", 0};

// A role's index, 0 when it is not configured.
int Rolle(const katalog::Indexrollen& r, Rollengruppe g, int zeile) {
    // A negative answer from konfiguriert counts as 0, so an unconfigured role and a missing base
    // compare equal.
    return std::max(0, r.konfiguriert(g, zeile));
}

Wahl Element(int element) {
    // A stored item is forced into 0..1 and left changeable until a rule locks it.
    return {std::clamp(element, 0, 1), true};
}

void festlegen(Wahl& w, int element) {
    // Locks the item, which disables the group's buttons in the dialog.
    w = {element, false};
}

// Each rule method calls festlegen in sequence, and the last call wins.
struct Auswahl {
    Leistungsoptionen& o;
    const katalog::Indexrollen& rollen;
    const std::array<int, 6>& basis;
    Dialoge& dialoge;
    bool Ansicht_frei = true;

    void fehlt(const char* text) {
        dialoge.meldung(text);
        Ansicht_frei = false;
    }

    void BSB() {
        const int b1 = basis[0], b5 = basis[4];
        if (b1 == 0)
            festlegen(o.rg7, 1);
        if (b5 == 0)
            festlegen(o.rg7, 0);
        // Examples: b1 = 3 equal to the MesZulBio role 1 locks item 1. b1 = b5 = 3 with a
        // different role locks item 0. b1 = b5 = 0 with the role unconfigured ends on item 1 and
        // shows the message.
        if (b1 == Rolle(rollen, Rollengruppe::MesZulBio, 1))
            festlegen(o.rg7, 1);
        else if (b5 == b1)
            festlegen(o.rg7, 0);
        if (b1 == 0 && b5 == 0)
            fehlt("Index für BSB-Zulauf fehlt!");
    }

    void Stickstoff() {
        const int b3 = basis[2], b6 = basis[5];
        if (b6 == 0)
            festlegen(o.rg8, 1);
        if (b3 == 0)
            festlegen(o.rg8, 0);
        // A match with either role locks item 1, overriding the item that b3 = 0 may have fixed
        // just before.
        if (b6 == Rolle(rollen, Rollengruppe::MesZul, 7) ||
            b6 == Rolle(rollen, Rollengruppe::MesZulBio, 7))
            festlegen(o.rg8, 1);
        if (b3 == 0 && b6 == 0)
            fehlt("Index für N-Ges/NH4-Zulauf fehlt!");
    }

    void Phosphor() {
        const int zul = Rolle(rollen, Rollengruppe::MesZul, 6);
        const int bio = Rolle(rollen, Rollengruppe::MesZulBio, 6);
        // When neither role is configured, item 1 and then item 0 are fixed, so the item ends at
        // 0, locked, and the message follows.
        if (zul == 0)
            festlegen(o.rg9, 1);
        if (bio == 0)
            festlegen(o.rg9, 0);
        if (zul == 0 && bio == 0)
            fehlt("Index für Pges/Pges-Biol. Zulauf fehlt!");
        // Follows the rg9 item as the rules left it.
        o.Messbasis4 = Messbasis4_fuer(rollen, o.rg9.Element);
    }
};

// Influent and pre-clarification roles of CSB, P-ges or N-ges that are both
// set and the same: the plant has no pre-clarification of its own.
bool Vorklaerung_fehlt(const katalog::Indexrollen& rollen) {
    // The first line whose two configured roles are equal decides the result; an unconfigured
    // role, 0, never matches.
    for (const int zeile : {2, 7, 6}) {
        const int zul = Rolle(rollen, Rollengruppe::MesZul, zeile);
        if (zul > 0 && zul == Rolle(rollen, Rollengruppe::MesZulBio, zeile))
            return true;
    }
    return false;
}

// LeiGr1..4; a text that is no number becomes "0", in the file as well.
std::array<std::string, 4> Grenzen_lesen(Einstellungsdatei& limits) {
    std::array<std::string, 4> grenzen;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string name = "LeiGr" + std::to_string(i + 1);
        grenzen[i] = limits.lese_text(kLeistungsgrenzen, name, "0");
        // A text that is no number becomes "0" both in the result and in the file, so the next
        // start reads a number.
        if (!Zahl_umwandeln(grenzen[i])) {
            grenzen[i] = "0";
            limits.schreibe(kLeistungsgrenzen, name, "0");
        }
    }
    return grenzen;
}

} // namespace

std::array<std::string, 5> Stufentext_teilen(const std::string& text, Dialoge& dialoge) {
    std::array<std::string, 5> teile;
    // A leading "|" gives five empty pieces after the message.
    if (!text.empty() && text.front() == '|') {
        dialoge.meldung("Fehler 1 in <InitStufenStr> !");
        return teile;
    }
    std::size_t a = 0;
    // Checking a <= size lets a trailing "|" produce one more empty piece. Example "10|20|30"
    // gives "10", "20", "30", "", "", and text after a fifth "|" is dropped.
    for (std::size_t i = 0; i < teile.size() && a <= text.size(); ++i) {
        const auto strich = text.find('|', a);
        teile[i] = text.substr(a, strich == std::string::npos ? strich : strich - a);
        if (strich == std::string::npos)
            break;
        a = strich + 1;
    }
    return teile;
}

int Messbasis4_fuer(const katalog::Indexrollen& rollen, int rg9) {
    return Rolle(rollen, rg9 == 0 ? Rollengruppe::MesZul : Rollengruppe::MesZulBio, 6);
}

Vorgabenstand Leistungsvorgaben_lesen(Einstellungsdatei& limits, const katalog::Indexrollen& rollen,
                                      const std::array<int, 6>& messbasis, Dialoge& dialoge) {
    Vorgabenstand v;
    auto& o = v.optionen;
    const TextSchluessel* stufen[] = {&limits_ini::BSBStufen, &limits_ini::CSBStufen,
                                      &limits_ini::NH4Stufen, &limits_ini::PgesStufen,
                                      &limits_ini::NGesStufen};
    // Each of the five texts is split on its own, so "Fehler 1 in <InitStufenStr> !" can appear
    // once per substance.
    for (std::size_t i = 0; i < 5; ++i)
        o.Stufentexte[i] = Stufentext_teilen(limits.lies(*stufen[i]), dialoge);
    o.Leistungsgrenzen = Grenzen_lesen(limits);
    // The stored items are only a start; the rules of Auswahl below may replace and lock them.
    o.rg7 = Element(int(limits.lies(kRG7)));
    o.rg8 = Element(int(limits.lies(kRG8)));
    Auswahl a{o, rollen, messbasis, dialoge};
    a.BSB();
    a.Stickstoff();
    a.Phosphor();
    v.Ansicht_frei = a.Ansicht_frei;
    v.Hinweis_Vorklaerung = Vorklaerung_fehlt(rollen);
    // A limit that reads 0 or is no number counts as missing; after Grenzen_lesen, every limit
    // that was no number is already "0".
    const bool Grenze_fehlt =
        std::any_of(o.Leistungsgrenzen.begin(), o.Leistungsgrenzen.end(),
                    [](const std::string& t) { return Zahl_umwandeln(t).value_or(0.0) == 0.0; });
    if (Grenze_fehlt)
        dialoge.meldung("Bitte stellen Sie noch Ihre Grenzwerte ein !");
    return v;
}

} // namespace tavona::leistung
