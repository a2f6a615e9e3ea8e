#pragma once
// The start of the period statistics from the main window (report chooser,
// short menu, the "Grafiken" pop-up): the date-range dialog, the month files
// of the period joined into "STATDAT.ZZZ", then the statistics window.

class QWidget;

namespace tavona::katalog {
class Katalog;
struct Katalogumgebung;
} // namespace tavona::katalog

namespace tavona::statistik {

// `weiss`: "Grafikhintergrund weiß" is ticked.
void Statistik_starten(const katalog::Katalogumgebung& u, const katalog::Katalog& katalog,
                       bool weiss, QWidget* eltern);

} // namespace tavona::statistik
