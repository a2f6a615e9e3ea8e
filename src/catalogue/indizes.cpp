/*
 * Reads and writes the plant's index roles in the limits file. Indizes_lesen fills every group and
 * row and collects one bit per group with a missing key. It then checks the inflow roles a plant
 * that is no pump station needs, reads the RGM options and the extrapolation flag, and logs
 * pre-clarification gaps. Indizes_speichern writes back either the "Messungen" groups or all the
 * others, chosen by the dialog kind.
 */
#include "catalogue/indizes.h"

#include "catalogue/anlagenwerte.h"
#include "catalogue/indexrollen.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace tavona::katalog {
namespace {

using limits_ini::Indexrolle;
using limits_ini::Rollenart_von;

// Rows of the Zulauf group: 1 is minimum inflow and 3 is total inflow, as in the dialog table.
constexpr int kZulaufMin = 1, kGesamtzulauf = 3;

// Visits every group in ordinal order and each of its rows from 1 to its row count, so every valid
// role exactly once.
template <typename F> void fuer_alle_Rollen(F&& f) {
    for (int g = 0; g < limits_ini::kRollengruppen; ++g) {
        const auto gruppe = Rollengruppe(g);
        for (int zeile = 1; zeile <= Rollenart_von(gruppe).zeilen; ++zeile)
            f(gruppe, zeile);
    }
}

// A report option after pre-clarification that is on while its index role is unused.
void Vorklaerung_pruefen(const Anlagenwerte& anlage, const Indexrollen& rollen,
                         Protokoll& protokoll) {
    struct Option {
        int zeile;
        const char* text;
    };
    static constexpr Option kOptionen[] = {
        {1, "Index BSB Ablauf-Vorklärung nicht vorhanden!"},
        {2, "Index CSB Ablauf-Vorklärung nicht vorhanden!"},
        {7, "Index N Ablauf-Vorklärung nicht vorhanden!"},
        {6, "Index P Ablauf-Vorklärung nicht vorhanden!"},
    };
    // RGM option n+1 pairs with MesZulBio row 1, 2, 7 or 6. A message is logged only when the
    // option is exactly 1 and the role is exactly 0, so a missing key (-1) is not logged.
    for (std::size_t n = 0; n < anlage.RGM.size(); ++n)
        if (anlage.RGM[n] == 1 &&
            rollen.konfiguriert(Rollengruppe::MesZulBio, kOptionen[n].zeile) == 0)
            protokoll.Meldung(kOptionen[n].text);
}

} // namespace

int Konfigurationsbit(Rollengruppe gruppe) {
    // StromGB adds no bit. Every other group gives the bit of its ordinal, so ordinal 3 gives 8.
    return gruppe == Rollengruppe::StromGB ? 0 : 1 << int(gruppe);
}

int Indizes_lesen(Einstellungsdatei& limits, Anlagenwerte& anlage, Indexrollen& rollen,
                  Dialoge& dialoge, Protokoll& protokoll) {
    int bits = 0;
    try {
        // Set before the loop. It changes only what operator() returns, never the stored values.
        rollen.Ablaufwerte_setzen(anlage.Ablaufwerte);
        fuer_alle_Rollen([&](Rollengruppe gruppe, int zeile) {
            const long long wert = limits.lies(Indexrolle(gruppe, zeile));
            // The value is clamped into int range. A negative value (missing key) marks its group,
            // and several missing rows in one group still give a single bit.
            rollen.setzen(gruppe, zeile, int(std::clamp<long long>(wert, INT_MIN, INT_MAX)));
            if (wert < 0)
                bits |= Konfigurationsbit(gruppe);
        });
        // A value below 2 (0, 1 or missing) for either role counts as not given, and the plant is
        // then marked as a pump station.
        if (!anlage.Pumpstation && (rollen.konfiguriert(Rollengruppe::Zulauf, kZulaufMin) < 2 ||
                                    rollen.konfiguriert(Rollengruppe::Zulauf, kGesamtzulauf) < 2)) {
            dialoge.meldung(
                "Fehler: Indizes für min. Zulauf und/oder Gesamtzulauf nicht angegeben!");
            anlage.Pumpstation = true;
            dialoge.meldung("Bitte Indizes eingeben und BTB neu starten.");
        }
        for (std::size_t n = 0; n < anlage.RGM.size(); ++n)
            anlage.RGM[n] = limits.lies(limits_ini::RGM(int(n) + 1));
        anlage.Gesamtzulauf_hochrechnen = limits.lies(limits_ini::Gesamtzulauf_hochrechnen);
        // Runs after the RGM loop because the check reads anlage.RGM.
        if (anlage.Ablaufwerte)
            Vorklaerung_pruefen(anlage, rollen, protokoll);
    } catch (const std::exception&) {
        protokoll.InfoMeldung("Fehler ! Indizes_lesen");
    }
    return bits;
}

bool Indizes_speichern(int art, Einstellungsdatei& limits, const Indexrollen& rollen,
                       Dialoge& dialoge, Protokoll& protokoll) {
    // The values follow Indexdialog: 1 for measurements, 2 for freight, inflow and efficiency.
    if (art != 1 && art != 2) {
        dialoge.meldung("Falscher Parameter in Indizes_speichern !");
        return false;
    }
    bool ok = true;
    try {
        fuer_alle_Rollen([&](Rollengruppe gruppe, int zeile) {
            // The split is by section name: art 1 writes only groups of section "Messungen", and
            // art 2 writes all the others.
            const bool messung = std::string(Rollenart_von(gruppe).sektion) == "Messungen";
            if (messung == (art == 1))
                ok = limits.schreibe(Indexrolle(gruppe, zeile),
                                     rollen.konfiguriert(gruppe, zeile)) &&
                     ok;
        });
    } catch (const std::exception&) {
        // Roles written before the exception stay written in the file.
        protokoll.InfoMeldung("Fehler ! Indizes_speichern");
        return false;
    }
    return ok;
}

} // namespace tavona::katalog
