/*
 * Sizes a window to a wished size, capped by the available area of its own screen, or else the
 * primary screen, less a fixed allowance for the frame.
 */
#include "report/ui/fenstergroesse.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavona::bericht {

namespace {
// Title bar and borders of a decorated window.
constexpr int kRahmenbreite = 16;
constexpr int kRahmenhoehe = 40;
} // namespace

void Groesse_begrenzen(QWidget& fenster, QSize wunsch) {
    const QScreen* bildschirm =
        fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    // Without any screen the wish is used uncut.
    if (bildschirm) {
        const QSize frei = bildschirm->availableGeometry().size();
        wunsch =
            wunsch.boundedTo(QSize(frei.width() - kRahmenbreite, frei.height() - kRahmenhoehe));
    }
    fenster.resize(wunsch);
}

} // namespace tavona::bericht
