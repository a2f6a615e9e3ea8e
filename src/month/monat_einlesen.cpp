/*
 * Reads a month file as a run of fixed-size day records. `Monat_Einlesen` words the messages with
 * the caller's routine name and passes the month's path to `Monatsdatei_einlesen`, which does the
 * reading. Each record is decoded into its slot of `MonBuf`, compared with the end date and handed
 * to the callback. Every failure shows its message through the dialogs and returns with the error
 * flag set.
 */
#include "month/monat_einlesen.h"

#include "core/dialoge.h"
#include "month/monatsdatei.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <tuple>

namespace tavona::monat {
namespace {

// Compares year, then month, then day, so this is true only when `a` lies strictly after `b`.
bool nach(const Datum& a, const Datum& b) {
    return std::tie(a.jahr, a.monat, a.tag) > std::tie(b.jahr, b.monat, b.tag);
}

// The day count gathered so far stays in the returned copy; only the flag is added.
Monatslesung Fehler(Dialoge& dialoge, Monatslesung ergebnis, const std::string& meldung) {
    dialoge.meldung(meldung);
    ergebnis.Fehler = true;
    return ergebnis;
}

} // namespace

Monatslesung Monat_Einlesen(Monatsumgebung& u, const std::string& routine, int monat, int jahr,
                            const Datum& ende, MonBuf& monbuf, const Tagesauswertung& auswerten,
                            int erster_tag) {
    const Lesemeldungen texte{routine + " : Monatsdatei ",
                              "Fehler in " + routine + " !\r\nMehr als 31 Monatstage.",
                              routine + " : Monatsdaten sind nicht vollständig !"};
    return Monatsdatei_einlesen(Monatsdatei(u, monat, jahr), texte, u.dialoge, ende, monbuf,
                                auswerten, erster_tag);
}

Monatslesung Monatsdatei_einlesen(const std::filesystem::path& pfad, const Lesemeldungen& texte,
                                  Dialoge& dialoge, const Datum& ende, MonBuf& monbuf,
                                  const Tagesauswertung& auswerten, int erster_tag) {
    Monatslesung ergebnis;
    std::error_code ec;
    std::ifstream ein(pfad, std::ios::binary);
    // A missing path and a file that cannot be opened are both reported as missing. `ec` keeps
    // `is_regular_file` from throwing.
    if (!std::filesystem::is_regular_file(pfad, ec) || !ein) {
        ergebnis.Datei_fehlt = true;
        return Fehler(dialoge, ergebnis,
                      texte.nicht_gefunden + pfad.string() + " nicht gefunden !");
    }
    std::string bytes(kTagessatzBytes, '\0');
    // Slots start at `erster_tag`, clamped to at least 1. With `erster_tag` 3 the first record
    // goes to slot 3, so at most 29 records fit before the 31-day limit ends the reading.
    for (int d = std::max(erster_tag, 1);; ++d) {
        if (d > 31)
            return Fehler(dialoge, ergebnis, texte.mehr_als_31);
        if (!ein.read(bytes.data(), std::streamsize(bytes.size())))
            return Fehler(dialoge, ergebnis, texte.unvollstaendig);
        // The slot is overwritten before the date test, so a record after `ende` still replaces
        // slot d, though it is neither counted nor passed on.
        Tagessatz& satz = monbuf.tag(d);
        satz = *Tagessatz::lesen(bytes);
        const Datum datum = satz.datum();
        if (nach(datum, ende))
            return ergebnis;
        auswerten(d, satz);
        ++ergebnis.Tage;
        // Records after an exact match are not read. Without an exact match, the first later date
        // ends the reading.
        if (datum == ende)
            return ergebnis;
    }
}

} // namespace tavona::monat
