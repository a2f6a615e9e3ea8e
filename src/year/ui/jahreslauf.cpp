/*
 * Runs one annual evaluation and what follows it. `auswerten` drops any earlier report and sheet
 * and builds a fresh report from the year's environment. Only when that report finished does it
 * read the plant data, build the sheet and keep the statistics string. `Jahresdatei_abgeben` hands
 * the annual file over at most once per evaluation, guarded by `abgegeben_`, which starts true so
 * nothing is handed over before a first evaluation. `schliessen` stores, hands over and releases,
 * in that order.
 */
#include "year/ui/jahreslauf.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/rechte.h"
#include "core/sitzung.h"
#include "year/jahresbericht_erstellen.h"
#include "year/jahresumgebung.h"

namespace tavona::jahr {

Jahreslauf::Jahreslauf(Jahreskontext k)
    : k_(k), mu_{k.b.u.sitzung,   k.b.u.server,     k.b.u.dialoge,
                 k.b.u.protokoll, k.b.u.tavona_ini, k.b.u.uhr} {}

bool Jahreslauf::auswerten() {
    freigeben();
    statistik_.reset();
    Jahresumgebung ju = Jahresumgebung_fuer(mu_, k_.b.u.limits_ini, k_.b.anlage);
    bericht_.emplace(Jahresbericht_erstellen(ju, k_.einstellungen, k_.vorlage.Vorjahr));
    // Set before the completion check, so even an evaluation that stopped early lets closing hand
    // the annual file over once.
    abgegeben_ = false;
    if (!bericht_->ausgewertet)
        return false;
    // Plant data, sheet and statistics exist only after a finished evaluation; a failed one leaves
    // `statistik_` empty, so nothing is stored on close.
    anlage_ = Jahresanlage_lesen(k_.b.u.server_ini, k_.b.u.limits_ini, k_.b.anlage);
    blatt_.emplace(Jahresblatt_bauen(Quellen()));
    statistik_ = Jahresstatistik_zum_Speichern(*bericht_);
    return true;
}

Jahresblattquellen Jahreslauf::Quellen() const {
    return {*bericht_, bericht_->Spalten, k_.b.anlage, anlage_, k_.b.u.sitzung.Dezimaltrenner};
}

void Jahreslauf::Jahresdatei_abgeben() {
    if (abgegeben_)
        return;
    abgegeben_ = true;
    Jahresumgebung ju = Jahresumgebung_fuer(mu_, k_.b.u.limits_ini, k_.b.anlage);
    Jahresdatei_uebergeben(ju, Jahr());
}

void Jahreslauf::freigeben() {
    bericht_.reset();
    blatt_.reset();
}

bool Jahreslauf::speichern(const std::function<void(const std::string&)>& status) {
    if (!statistik_ || !Jahresstatistik_ueberschreiben(k_.vorlage, k_.einstellungen, true, [this] {
            return k_.b.Recht_anfordern(Recht::Jahresbericht_speichern);
        }))
        return false;
    if (status)
        status("Jahresbericht wird gespeichert.");
    const auto fehler = Jahresstatistik_speichern(mu_, Jahr(), *statistik_);
    // Cleared whether storing failed or not, so a later call, such as the one in `schliessen`
    // after an explicit save, returns false without storing again.
    statistik_.reset();
    if (fehler)
        mu_.dialoge.meldung(*fehler);
    return !fehler;
}

void Jahreslauf::schliessen(const std::function<void(const std::string&)>& status) {
    speichern(status);
    Jahresdatei_abgeben();
    freigeben();
}

} // namespace tavona::jahr
