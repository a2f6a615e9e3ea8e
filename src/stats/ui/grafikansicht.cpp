#include "stats/ui/grafikansicht.h"

#include <QHelpEvent>
#include <QToolTip>

#include <cmath>

namespace tavona::statistik {

// Converts a pixel of the widget to the sheet's page units of tenths of a millimetre, then asks
// the hint callback set with `setze_Hinweis`.
std::optional<std::string> Grafikansicht::Hinweis_bei(QPoint pixel) const {
    if (!hinweis_ || width() <= 0 || height() <= 0)
        return std::nullopt;
    // On a view 1100 pixels wide over a 297 mm sheet, pixel 550 gives 550 × 2970 / 1100 = 1485.
    const double x = pixel.x() * Papierbreite_mm() * 10.0 / width();
    // Page y runs negative downward, hence the minus sign.
    const double y = -pixel.y() * Papierhoehe_mm() * 10.0 / height();
    return hinweis_(int(std::lround(x)), int(std::lround(y)));
}

bool Grafikansicht::event(QEvent* ereignis) {
    if (ereignis->type() != QEvent::ToolTip)
        return Seitenansicht::event(ereignis);
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    if (const auto text = Hinweis_bei(hilfe->pos()))
        QToolTip::showText(hilfe->globalPos(), QString::fromStdString(*text), this);
    else
        QToolTip::hideText();
    // Tooltip events are always handled here; without a hint any shown tooltip is hidden instead
    // of left standing.
    return true;
}

} // namespace tavona::statistik
