/*
 * Computes pixel rectangles for a report window's page view: fitted to the paper's aspect ratio,
 * or filling the window for statistics. Also derives the height of the statistics sheet.
 */
#include "report/seitenansicht.h"

#include "report/leinwand.h"

#include <cmath>

namespace tavona::bericht {

namespace {
// The default floating-point rounding mode rounds halves to the even neighbour.
int gerundet(double wert) {
    return int(std::nearbyint(wert));
}
} // namespace

Rechteck Seitenansicht_einpassen(int fensterbreite, int fensterhoehe, int panelhoehe,
                                 double papierbreite_mm, double papierhoehe_mm) {
    const double seitenverhaeltnis = papierbreite_mm / papierhoehe_mm;
    const double frei_hoch = double(fensterhoehe - panelhoehe - 10);
    Rechteck r;
    // The test uses 10-pixel margins, but the chosen size uses 20. Example: a window of 800×600, a
    // panel of 50 and A4 paper (210×297 mm). The free height is 540, and 790/540 is at least
    // 0.707, so the sheet is fitted by height: hoehe is 530, breite is round(374.7) = 375, links
    // is round(212.5) = 212 (half to even) and oben is 60.
    if (frei_hoch <= 0 || double(fensterbreite - 10) / frei_hoch >= seitenverhaeltnis) {
        r.hoehe = fensterhoehe - panelhoehe - 20;
        r.breite = gerundet(r.hoehe * seitenverhaeltnis);
        r.links = gerundet(fensterbreite / 2.0 - r.breite / 2.0);
        r.oben = panelhoehe + 10;
    } else {
        r.breite = fensterbreite - 20;
        r.hoehe = gerundet(r.breite / seitenverhaeltnis);
        r.links = 10;
        r.oben = gerundet(fensterhoehe / 2.0 + 8 - r.hoehe / 2.0);
    }
    return r;
}

Rechteck Statistikansicht(int fensterbreite, int fensterhoehe, int panelhoehe) {
    return {10, panelhoehe + 10, fensterbreite - 20, fensterhoehe - panelhoehe - 20};
}

double Statistik_Papierhoehe(std::optional<double> druckerhoehe_mm) {
    // With a printer height this adds 50 mm; without one, kPapierhoehe_mm is used unchanged.
    return druckerhoehe_mm ? *druckerhoehe_mm + 50.0 : kPapierhoehe_mm;
}

} // namespace tavona::bericht
