#pragma once
// One annual report run behind either report window: the evaluation when the
// window asks for it, the texts every form is built from, and what closing
// leaves behind: the year's statistics stored with "WJ" when they may
// replace the server's, "_TEMP1.TVW" handed to the DaBay provision, the
// working tables released. After `freigeben` nothing reads them any more.
//
//   Jahreslauf lauf({bearbeitung, einstellungen, vorlage});
//   if (lauf.auswerten()) ... draw lauf.Blatt() ...
//   lauf.schliessen(status);

#include "month/monatsdatei.h"
#include "month/ui/einstellungen_bearbeiten.h"
#include "year/jahresbericht.h"
#include "year/jahresbericht_vorbereiten.h"
#include "year/jahresblatt.h"

#include <functional>
#include <optional>
#include <string>

namespace tavona::jahr {

struct Jahreskontext {
    const monat::Einstellungsbearbeitung& b;
    const Jahreseinstellungen& einstellungen;
    // What the main window fetched before the window opened.
    const Jahresvorlage& vorlage;
};

class Jahreslauf {
public:
    explicit Jahreslauf(Jahreskontext k);

    // A fresh evaluation of the year. True when it ran to its end; a failed
    // one has told the user and leaves no texts.
    bool auswerten();

    // Both valid from a successful `auswerten` until `freigeben`.
    const Jahresbericht* Bericht() const { return bericht_ ? &*bericht_ : nullptr; }
    const Jahresblatt* Blatt() const { return blatt_ ? &*blatt_ : nullptr; }
    // Quellen of every form; only while `Bericht()` is there.
    Jahresblattquellen Quellen() const;
    const Jahresanlage& Anlage() const { return anlage_; }

    // "_TEMP1.TVW" becomes the year's "DABAY_ALLSTAT_" file (once per run).
    void Jahresdatei_abgeben();
    // The working tables go; what may be stored was kept before.
    void freigeben();
    // Stores the kept statistics with "WJ" when they may replace the
    // server's; `status` hears "Jahresbericht wird gespeichert." first.
    // True when they were stored.
    bool speichern(const std::function<void(const std::string&)>& status = {});
    // Closing the window: store, hand over, release.
    void schliessen(const std::function<void(const std::string&)>& status = {});

    monat::Monatsumgebung& Umgebung() { return mu_; }
    const Jahreseinstellungen& Einstellungen() const { return k_.einstellungen; }
    int Jahr() const { return k_.einstellungen.Jahr; }

private:
    Jahreskontext k_;
    monat::Monatsumgebung mu_;
    Jahresanlage anlage_;
    std::optional<Jahresbericht> bericht_;
    std::optional<Jahresblatt> blatt_;
    // The statistics of a complete evaluation, kept past the release.
    std::optional<std::string> statistik_;
    bool abgegeben_ = true;
};

} // namespace tavona::jahr
