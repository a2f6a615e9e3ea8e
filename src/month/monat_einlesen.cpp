#include "month/monat_einlesen.h"

#include "core/dialoge.h"
#include "month/monatsdatei.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <tuple>

namespace tavona::monat {
namespace {

bool nach(const Datum& a, const Datum& b) {
    return std::tie(a.jahr, a.monat, a.tag) > std::tie(b.jahr, b.monat, b.tag);
}

Monatslesung Fehler(Monatsumgebung& u, Monatslesung ergebnis, const std::string& meldung) {
    u.dialoge.meldung(meldung);
    ergebnis.Fehler = true;
    return ergebnis;
}

} // namespace

Monatslesung Monat_Einlesen(Monatsumgebung& u, const std::string& routine, int monat, int jahr,
                            const Datum& ende, MonBuf& monbuf, const Tagesauswertung& auswerten,
                            int erster_tag) {
    Monatslesung ergebnis;
    const auto pfad = Monatsdatei(u, monat, jahr);
    std::error_code ec;
    std::ifstream ein(pfad, std::ios::binary);
    if (!std::filesystem::is_regular_file(pfad, ec) || !ein)
        return Fehler(u, ergebnis,
                      routine + " : Monatsdatei " + pfad.string() + " nicht gefunden !");
    std::string bytes(kTagessatzBytes, '\0');
    for (int d = std::max(erster_tag, 1);; ++d) {
        if (d > 31)
            return Fehler(u, ergebnis, "Fehler in " + routine + " !\r\nMehr als 31 Monatstage.");
        if (!ein.read(bytes.data(), std::streamsize(bytes.size())))
            return Fehler(u, ergebnis, routine + " : Monatsdaten sind nicht vollständig !");
        Tagessatz& satz = monbuf.tag(d);
        satz = *Tagessatz::lesen(bytes);
        const Datum datum = satz.datum();
        if (nach(datum, ende))
            return ergebnis;
        auswerten(d, satz);
        ++ergebnis.Tage;
        if (datum == ende)
            return ergebnis;
    }
}

} // namespace tavona::monat
