/*
 * Turns the style bits into a font weight and a Schrift. Bold is tested first, so 12 (bold and
 * thin) gives 700.
 */
#include "report/schriftstil.h"

namespace tavona::bericht {

int Gewicht_aus_Stil(int stil) {
    if (stil & kFett) {
        return 700;
    }
    return (stil & kDuenn) ? 100 : 400;
}

Schrift Schrift_aus_Stil(const std::string& name, int hoehe, int stil) {
    return {name, hoehe, Gewicht_aus_Stil(stil), (stil & kKursiv) != 0,
            (stil & kUnterstrichen) != 0};
}

} // namespace tavona::bericht
