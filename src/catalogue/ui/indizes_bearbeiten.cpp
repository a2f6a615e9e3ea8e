#include "catalogue/ui/indizes_bearbeiten.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/indizes.h"
#include "catalogue/katalog_laden.h"
#include "catalogue/ui/indizes_fenster.h"
#include "core/dateien.h"
#include "core/sitzung.h"

#include <filesystem>

namespace tavona::katalog {

bool Indizes_bearbeiten(Indexdialog art, Anlagenkatalog& z, const Indexbearbeitung& b) {
    TFo_Indizes dialog(art, z.katalog, z.rollen, b.u.dialoge, b.eltern);
    dialog.darf_aendern = b.darf_aendern;
    dialog.exec();
    if (!dialog.gespeichert() ||
        !Indizes_speichern(int(art), b.u.limits_ini, z.rollen, b.u.dialoge, b.u.protokoll))
        return false;
    b.Limits_sichern();
    return true;
}

void Indexdialoge_nacheinander(Anlagenkatalog& z, const Indexbearbeitung& b) {
    Indizes_bearbeiten(Indexdialog::Messungen, z, b);
    Indizes_bearbeiten(Indexdialog::Fracht_Zulauf_Wirkgrad, z, b);
}

// Changes of the local LIMITS.INI live until it is sent; it goes to the
// server before it is fetched again, so the fetch does not drop them. The
// measurement base indices follow the roles as read and stored.
void Indizes_aus_Menue(Indexdialog art, Anlagenkatalog& z, const Indexbearbeitung& b) {
    std::error_code ec;
    if (std::filesystem::exists(Datei_im_Verzeichnis(b.u.sitzung.Programmverzeichnis, "LIMITS.INI"),
                                ec)) {
        b.Limits_sichern();
        if (b.u.sitzung.Netzfehler)
            return;
    }
    Katalogumgebung u = b.u;
    if (LIMITS_holen(u) != Limitsabruf::geholt)
        return;
    Indizes_lesen(b.u.limits_ini, z.anlage, z.rollen, b.u.dialoge, b.u.protokoll);
    Indizes_bearbeiten(art, z, b);
    z.Messbasis = Messbasis(z.rollen);
}

} // namespace tavona::katalog
