/*
 * Keeps a fixed number of optional font slots numbered from 1; slot n is stored at index n-1.
 * Creating a font fills only an empty slot that is in range. The font is made through the optional
 * Erzeuger with repeated attempts, and a failure is reported through Melden. Deleting a slot, or
 * calling alle_leeren, empties slots again.
 */
#include "report/schrifttabelle.h"

#include "report/schriftstil.h"

namespace tavona::bericht {

Schrifttabelle::Schrifttabelle(int plaetze, Schriftfenster fenster, Melden melden,
                               Erzeuger erzeuger)
    : plaetze_(std::size_t(plaetze > 0 ? plaetze : 0)), fenster_(fenster),
      melden_(std::move(melden)), erzeuger_(std::move(erzeuger)) {}

const Schrift* Schrifttabelle::Platz(int slot) const {
    if (!im_Bereich(slot) || !plaetze_[std::size_t(slot - 1)]) {
        return nullptr;
    }
    return &*plaetze_[std::size_t(slot - 1)];
}

std::optional<Schrift> Schrifttabelle::versuchen(const Schrift& schrift) const {
    // With no Erzeuger the requested font counts as made, so creation succeeds on the first
    // attempt.
    if (!erzeuger_) {
        return schrift;
    }
    try {
        return erzeuger_(schrift);
    } catch (...) {
        return std::nullopt;
    }
}

bool Schrifttabelle::CreateMyScreenFont(int slot, int stil, int hoehe) {
    // An occupied slot is never overwritten; it must be deleted first.
    if (!im_Bereich(slot) || plaetze_[std::size_t(slot - 1)]) {
        return false;
    }
    const Schrift gewuenscht = Schrift_aus_Stil("Arial", hoehe, stil);
    // The identical request is repeated up to kVersuche times, then given up.
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        if (auto schrift = versuchen(gewuenscht)) {
            plaetze_[std::size_t(slot - 1)] = std::move(schrift);
            return true;
        }
    }
    if (melden_) {
        melden_(Fehlertext(slot, gewuenscht));
    }
    return false;
}

bool Schrifttabelle::DeleteMyScreenFont(int slot) {
    if (!im_Bereich(slot)) {
        if (melden_) {
            melden_("Font(" + std::to_string(slot) + ") wurde nicht gelöscht !");
        }
        return false;
    }
    // Emptying a slot that is already empty still returns true.
    plaetze_[std::size_t(slot - 1)].reset();
    return true;
}

void Schrifttabelle::alle_leeren() {
    for (auto& platz : plaetze_) {
        platz.reset();
    }
}

std::string Schrifttabelle::Fehlertext(int slot, const Schrift& schrift) const {
    const std::string font = "Font(" + std::to_string(slot) + ") wurde nicht erzeugt !";
    switch (fenster_) {
    case Schriftfenster::Multigrafik:
        return font;
    case Schriftfenster::Jahresgrafik:
        return "Jahresgrafik : " + font;
    case Schriftfenster::Jahresprotokoll:
        break;
    }
    // The annual protocol message adds height, weight, italic and underline. For example, slot 3
    // in bold italic at height 40 reads "... Size 40/700/1/0".
    return "Jahresprotokoll : " + font + " Size " + std::to_string(schrift.Hoehe) + "/" +
           std::to_string(schrift.Gewicht) + "/" + (schrift.kursiv ? "1" : "0") + "/" +
           (schrift.unterstrichen ? "1" : "0");
}

} // namespace tavona::bericht
