#pragma once
// The working state of one evaluation of one formula, shared by the formula
// kinds, and the reference tokens they read.

#include "formula/formel_berechnen.h"

#include <stdexcept>
#include <string>

namespace tavona {
class Tagessatz;
}

namespace tavona::formel {

// Formula text that cannot be computed (an operand that is no number, a
// parenthesis without its partner): the formula is logged, its slot kept.
class Formelfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Auswertung {
public:
    Auswertung(const Tagessatz& tag, const Tagessatz& vortag, int ziel,
               const Formelmeldungen& meldungen)
        : tag(tag), vortag(vortag), ziel(ziel), meldungen_(meldungen) {}

    const Tagessatz& tag;
    const Tagessatz& vortag;
    int ziel; // the parameter the formula computes

    // A referenced value was missing, or a divisor was replaced.
    bool Fehlwert_benutzt = false;
    // At least one referenced value was there.
    bool Wert_vorhanden = false;

    // A faulty formula interrupts the user once per evaluation, however many
    // faults it has.
    void box(const std::string& text);
    void meldung(const std::string& text) const;

private:
    const Formelmeldungen& meldungen_;
    bool box_gezeigt_ = false;
};

// The highest `Parameterindex` a formula may read: the lock mark and the date
// slots are no values.
inline constexpr int kMaxVerweis = 249;

enum class Verweisfehler { keiner, keine_Zahl, ausserhalb };

struct Verweis {
    int index = 0;
    Verweisfehler fehler = Verweisfehler::keiner;
};

// The reference token whose letter stands at `pos`: the letter and the five
// characters after it, whatever they are, are taken out of `text`. A token
// cut short by the end of the text has no whole number.
Verweis Verweis_entnehmen(std::string& text, std::size_t pos);

} // namespace tavona::formel
