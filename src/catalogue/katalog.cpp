/*
 * Holds the parameter catalogue. Accepted records sit in eintraege_, with position p at element p
 * − 1. The per-index data in parameter_ links back to them through Position, and gruppen_ keeps
 * the group members. leeren, aufnehmen, Texte_ausrichten and Gruppen_setzen build it in that
 * order. Readers fall back to static empty values for indices and groups out of range.
 */
#include "catalogue/katalog.h"

#include "catalogue/textbreite.h"

#include <algorithm>
#include <stdexcept>

namespace tavona::katalog {

Katalog::Katalog() {
    // leeren resets every member, so a new catalogue starts in the same state as one cleared for a
    // reload.
    leeren();
}

const Katalogeintrag& Katalog::eintrag(int position) const {
    if (position < 1 || position > Wertzahl())
        throw std::out_of_range("Katalogposition " + std::to_string(position));
    return eintraege_[std::size_t(position - 1)];
}

const Parameterdaten& Katalog::parameter(int index) const {
    static const Parameterdaten kUnbekannt{};
    // The shared default has Position 0, so an index out of range reads as not in the catalogue.
    return gueltiger_Index(index) ? parameter_[std::size_t(index)] : kUnbekannt;
}

const Katalogeintrag* Katalog::eintrag_von(int index) const {
    const int position = parameter(index).Position;
    return position > 0 ? &eintraege_[std::size_t(position - 1)] : nullptr;
}

const Gruppe& Katalog::gruppe(int nummer) const {
    static const Gruppe kLeer{};
    // Group 0 also falls back to the empty group, although gruppen_ keeps an element for it.
    return nummer >= 1 && nummer <= kMaxGruppen ? gruppen_[std::size_t(nummer)] : kLeer;
}

void Katalog::Formel_abschalten(int index) {
    const int position = parameter(index).Position;
    if (position > 0)
        eintraege_[std::size_t(position - 1)].Formel.clear();
}

void Katalog::Berichtsauswahl_setzen(int index, bool gewaehlt) {
    if (gueltiger_Index(index))
        parameter_[std::size_t(index)].Berichtsauswahl = gewaehlt;
}

void Katalog::Grafik_setzen(int index, const Grafikeinstellung& einstellung) {
    if (gueltiger_Index(index))
        parameter_[std::size_t(index)].Grafik = einstellung;
}

Berichtsauswahl Katalog::Berichtsauswahl_lesen() const {
    Berichtsauswahl auswahl;
    for (int i = 1; i <= kIndexzahl; ++i)
        auswahl.gewaehlt[std::size_t(i - 1)] = parameter_[std::size_t(i)].Berichtsauswahl;
    return auswahl;
}

Grafikauswahl Katalog::Grafikauswahl_lesen() const {
    Grafikauswahl auswahl;
    for (int i = 1; i <= kIndexzahl; ++i)
        auswahl.einstellungen[std::size_t(i - 1)] = parameter_[std::size_t(i)].Grafik;
    return auswahl;
}

void Katalog::uebernehmen(const Berichtsauswahl& auswahl) {
    for (int i = 1; i <= kIndexzahl; ++i)
        parameter_[std::size_t(i)].Berichtsauswahl = auswahl.gewaehlt[std::size_t(i - 1)];
}

void Katalog::uebernehmen(const Grafikauswahl& auswahl) {
    for (int i = 1; i <= kIndexzahl; ++i)
        parameter_[std::size_t(i)].Grafik = auswahl.einstellungen[std::size_t(i - 1)];
}

void Katalog::leeren() {
    eintraege_.clear();
    parameter_.fill(Parameterdaten{});
    gruppen_.fill(Gruppe{});
    hoechste_Gruppe_ = 0;
    gruppenfolge_.clear();
    anzeigeliste_.clear();
}

Aufnahme Katalog::aufnehmen(Katalogeintrag eintrag, Parameterdaten daten) {
    // Every check runs before anything changes, so a rejected record leaves the catalogue as it
    // was; a repeated index is caught by its existing Position.
    if (!gueltiger_Index(eintrag.Index))
        return Aufnahme::Index_ungueltig;
    if (daten.Gruppe < 0 || daten.Gruppe > kMaxGruppen)
        return Aufnahme::Gruppe_ungueltig;
    if (enthaelt(eintrag.Index))
        return Aufnahme::doppelt;
    auto& mitglieder = gruppen_[std::size_t(daten.Gruppe)].Mitglieder;
    // Only groups 1..50 keep a member list; group 0 has no limit.
    if (daten.Gruppe > 0 && mitglieder.size() >= kMaxMitglieder)
        return Aufnahme::Gruppe_voll;
    if (daten.Gruppe > 0)
        mitglieder.push_back(eintrag.Index);
    hoechste_Gruppe_ = std::max(hoechste_Gruppe_, daten.Gruppe);
    // Positions count from 1: the first accepted record gets 1 and the third gets 3, which matches
    // eintraege_ after the push_back.
    daten.Position = Wertzahl() + 1;
    parameter_[std::size_t(eintrag.Index)] = daten;
    eintraege_.push_back(std::move(eintrag));
    return Aufnahme::aufgenommen;
}

void Katalog::Texte_ausrichten(std::size_t namensbreite) {
    std::size_t einheitenbreite = 0;
    for (const auto& e : eintraege_)
        einheitenbreite = std::max(einheitenbreite, Zeichenzahl(e.Einheit));
    for (auto& e : eintraege_) {
        e.Name = Zeichen_auffuellen(Zeichen_kuerzen(e.Name, namensbreite), namensbreite);
        e.Einheit = Zeichen_auffuellen(e.Einheit, einheitenbreite);
    }
}

void Katalog::Gruppen_setzen(const std::vector<std::pair<int, std::string>>& namen) {
    const auto gueltig = [](int nummer) { return nummer >= 1 && nummer <= kMaxGruppen; };
    std::size_t breite = 0;
    for (const auto& [nummer, name] : namen)
        if (gueltig(nummer))
            breite = std::max(breite, std::min(Zeichenzahl(name), kMaxGruppenname));
    gruppenfolge_.clear();
    for (const auto& [nummer, name] : namen) {
        if (!gueltig(nummer))
            continue;
        gruppen_[std::size_t(nummer)].Name =
            Zeichen_auffuellen(Zeichen_kuerzen(name, breite), breite);
        gruppenfolge_.push_back(nummer);
    }
    std::sort(gruppenfolge_.begin(), gruppenfolge_.end());
    // A number given twice was pushed twice and unique leaves one after sorting, while its Name is
    // the one from the later line.
    gruppenfolge_.erase(std::unique(gruppenfolge_.begin(), gruppenfolge_.end()),
                        gruppenfolge_.end());
    anzeigeliste_.clear();
    // The display list walks groups 1..50 by number, each in catalogue order, whether or not the
    // group got a name; members of group 0 never appear.
    for (int g = 1; g <= kMaxGruppen; ++g)
        for (int index : gruppen_[std::size_t(g)].Mitglieder)
            anzeigeliste_.push_back(index);
}

} // namespace tavona::katalog
