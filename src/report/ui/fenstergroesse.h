#pragma once
// Report windows open at a size that shows a page well, but never larger
// than the screen they open on (a 1024 x 768 screen included).

#include <QSize>

class QWidget;

namespace tavona::bericht {

// Resizes `fenster` to `wunsch`, cut to the free area of its screen less
// room for the window frame.
void Groesse_begrenzen(QWidget& fenster, QSize wunsch);

} // namespace tavona::bericht
