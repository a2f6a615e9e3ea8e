#pragma once
// The formula engine: computes a parameter of a day from the formula the
// catalogue gives it and writes the value into the parameter's slot.
//
// The formula text is rewritten step by step: every intermediate result goes
// back into the text as fixed-point text with five decimals and a decimal
// comma, so each step is rounded to five decimals. The values authorities
// see come out of exactly this rounding.

#include <functional>
#include <string>

namespace tavona {
class Tagessatz;
}

namespace tavona::katalog {
class Katalog;
}

namespace tavona::formel {

// Where the engine reports faulty formulas: a message box that interrupts the
// user ("W", "D" and logic references, overflow), and the log (sum and
// comparison formulas, unexpected errors). A faulty formula shows at most one
// box per evaluation. A function left empty drops its messages.
struct Formelmeldungen {
    std::function<void(const std::string&)> Box;
    std::function<void(const std::string&)> Meldung;
};

// Computes parameter `index` of `tag`. `vortag` is the record of the day
// before (every slot missing before the plant's first day); "D" and "S"
// formulas read it. Parameters 181..189, the lock mark and the date slots
// (250..253) and parameters without formula are left as they are, and so is
// the slot of a formula whose text cannot be computed (logged).
void Formel_Berechnen(Tagessatz& tag, int index, const Tagessatz& vortag,
                      const katalog::Katalog& katalog, const Formelmeldungen& meldungen);

// Three passes over the display list of the day view, so that formulas that
// use other computed parameters settle whatever their order. Parameters of
// group 0 are not in the display list and are never computed.
void Formeln_Berechnen(Tagessatz& tag, const Tagessatz& vortag, const katalog::Katalog& katalog,
                       const Formelmeldungen& meldungen);

} // namespace tavona::formel
