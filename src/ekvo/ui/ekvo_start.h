#pragma once
// Where the self-monitoring reports start from the main window: the menu
// entry "Hessen" edits the plant's configuration, the report chooser's
// "Eigenkontrollverordnung" asks year and state and then makes the Hessian
// report or the DaBay provision.

#include "catalogue/katalogumgebung.h"
#include "core/rechte.h"

#include <functional>
#include <string>

class QWidget;

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::ekvo {

struct EKVO_Start {
    katalog::Katalogumgebung u;
    const katalog::Anlagenkatalog& anlage;
    // Logs on when needed and checks the right.
    std::function<bool(Recht)> darf;
    // The text of the main window's sub-plant box.
    std::string Teilanlage;
    // The self-monitoring export of a year; not set where it is not offered.
    std::function<void(int jahr)> Eigenueberwachung = {};
    QWidget* eltern = nullptr;
};

// Menu "Hessen": for "Parameter-Indizes einstellen"; the configuration is
// fetched, edited and sent back.
void EKVO_einstellen(const EKVO_Start& s);

// Report chooser "Eigenkontrollverordnung".
void EKVO_waehlen(const EKVO_Start& s);

// "Hessen" of the chooser for `jahr`: the year's days joined into
// "STATDAT.ZZZ", then the report window.
void EKVO_Hessen(const EKVO_Start& s, int jahr);

// "Bayern" of the chooser: the provision, then the question to start the program.
void DaBay_Bayern(const EKVO_Start& s, int jahr);

} // namespace tavona::ekvo
