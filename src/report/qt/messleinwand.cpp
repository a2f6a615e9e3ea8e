/*
 * Sets up a 10 x 10 pixel image at 11811 dots per metre, a painter on it, and a canvas that maps a
 * 1 x 1 mm sheet onto 11.811 pixels, so widths are measured at about 300 dpi.
 */
#include "report/qt/messleinwand.h"

namespace tavona::bericht {

namespace {

constexpr int kPunkteProMeter = 11811; // 300 dpi
constexpr double kPunkteProMm = kPunkteProMeter / 1000.0;

QImage Messbild() {
    QImage bild(10, 10, QImage::Format_Mono);
    bild.setDotsPerMeterX(kPunkteProMeter);
    bild.setDotsPerMeterY(kPunkteProMeter);
    return bild;
}

} // namespace

Messleinwand::Messleinwand()
    : bild_(Messbild()), maler_(&bild_),
      leinwand_(maler_, 1, 1, QRectF(0, 0, kPunkteProMm, kPunkteProMm)) {}

} // namespace tavona::bericht
