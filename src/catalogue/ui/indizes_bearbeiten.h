#pragma once
// When the index-role dialogs open and what follows them: after the load of
// a plant reported a changed configuration both open in turn; from the menu
// one opens over the roles as the server has them. Roles that were stored go
// into LIMITS.INI, which is then sent back.

#include "catalogue/indexdialog.h"
#include "catalogue/katalogumgebung.h"

#include <functional>

class QWidget;

namespace tavona::katalog {

struct Anlagenkatalog;

struct Indexbearbeitung {
    Katalogumgebung u;
    // "Ändern": logs on when needed and checks "Parameter-Indizes einstellen".
    std::function<bool()> darf_aendern;
    // `Limits_sichern` of the main window: sends LIMITS.INI ("WX").
    std::function<void()> Limits_sichern;
    QWidget* eltern = nullptr;
};

// The dialog, modal. Roles it stored are written with `Indizes_speichern`
// and sent; true then.
bool Indizes_bearbeiten(Indexdialog art, Anlagenkatalog& z, const Indexbearbeitung& b);

// Both dialogs in turn, as the load of a plant opens them.
void Indexdialoge_nacheinander(Anlagenkatalog& z, const Indexbearbeitung& b);

// From the menu: LIMITS.INI is fetched again and its roles read before the
// dialog opens.
void Indizes_aus_Menue(Indexdialog art, Anlagenkatalog& z, const Indexbearbeitung& b);

} // namespace tavona::katalog
