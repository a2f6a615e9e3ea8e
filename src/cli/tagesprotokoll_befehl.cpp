// "tavona-cli tagesprotokoll": the drawn daily protocol of one day as it is
// printed, every sheet a page of one PDF file.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "report/berichtsformat.h"
#include "report/protokolltag.h"
#include "report/qt/drucker.h"
#include "report/qt/tagesprotokoll_pdf.h"

#include <cmath>

namespace tavona::cli {
namespace {

// Font from the ini file, and size, lines and columns from the stored format of the daily
// protocol. A scaling text that cannot be read is reported as "Skalierung falsch !" and replaced
// by 1.0.
bericht::Druckformat Druckformat(Arbeitsplatz& platz) {
    const auto format =
        bericht::Berichtsformat_lesen(platz.tavona_ini, bericht::Berichtsart::Tagesprotokoll);
    const auto skalierung = bericht::Skalierung_lesen(format.Skalierung);
    if (!skalierung)
        platz.dialoge.meldung("Skalierung falsch !");
    return {platz.tavona_ini.lies(tavona_ini::Schriftart), format.Druckgroesse, format.Druckzeilen,
            format.Druckspalten, skalierung.value_or(1.0)};
}

// The sheet of the workstation's printer, as the client prints it.
bericht::Papier Papier(Arbeitsplatz& platz) {
    // `Papier_quer` takes no printer, so the printer from the ini file is set before the sheet is
    // asked for.
    bericht::Drucker_einstellen(
        int(platz.tavona_ini.lies(tavona_ini::Drucker)),
        QString::fromStdString(platz.tavona_ini.lies(tavona_ini::Druckername)));
    return bericht::Papier_quer();
}

} // namespace

// Missing or unreadable options throw `Aufruffehler`; a day outside the diary, an unreadable day
// or an empty parameter list throws `Befehlsfehler`. The plant must be loaded before the diary
// window and catalogue are read.
int Tagesprotokoll(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--datum", "--pdf"}, {});
    const auto datum = Datum_lesen(o.pflicht("--datum"));
    if (!datum)
        throw Aufruffehler("Kein Datum TT.MM.JJJJ bei --datum: " + o.pflicht("--datum"));
    const auto anlage = Ganzzahl_umwandeln(o.pflicht("--anlage"));
    if (!anlage)
        throw Aufruffehler("Keine gültige Zahl bei --anlage: " + o.pflicht("--anlage"));
    const auto ziel = std::filesystem::absolute(o.pflicht("--pdf"));

    platz.Anlage_laden(int(*anlage));
    const auto& fenster = platz.verbindung.daten().DataInfo;
    // Whole days are compared: with MinDatum 45000.5, a day 45000.0 floors to 45000 on both sides
    // and is accepted.
    if (std::floor(*datum) < std::floor(fenster.MinDatum) ||
        std::floor(*datum) > std::floor(fenster.MaxDatum))
        throw Befehlsfehler("Der Tag " + o.pflicht("--datum") + " liegt nicht im Tagebuch (" +
                            Datum_formatieren(fenster.MinDatum) + " bis " +
                            Datum_formatieren(fenster.MaxDatum) + ").");
    const auto satz = bericht::Tag_lesen(platz.verbindung, platz.sitzung.Anlagenkennung, *datum);
    if (!satz)
        throw Befehlsfehler("Der Tag " + o.pflicht("--datum") + " kann nicht gelesen werden.");
    const auto liste = bericht::Eintragsliste_bauen(platz.anlage.katalog);
    // The parameter list comes from the catalogue's own selection; an empty one stops with the
    // client's message.
    if (liste.leer())
        throw Befehlsfehler("Sie haben keine Parameter ausgewählt !");
    // Of the two callbacks, the first writes to the session log and the second shows a message
    // box.
    const bericht::Protokollinhalt inhalt{
        platz.anlage.katalog,
        liste,
        *satz,
        *datum,
        bericht::Anlagenzeile_lesen(platz.server_ini, platz.limits_ini),
        platz.sitzung.Dezimaltrenner,
        [&](const std::string& s) { platz.protokoll.Meldung(s); },
        [&](const std::string& s) { platz.dialoge.meldung(s); }};

    // The sheet is fixed once, while `Druckformat` runs inside the callback, so its scaling
    // message appears only when the file is written.
    const auto papier = Papier(platz);
    Datei_schreiben(ziel, [&](const QString& datei) {
        return bericht::Tagesprotokoll_pdf(datei, inhalt, Druckformat(platz), papier.breite_mm,
                                           papier.hoehe_mm);
    });
    return 0;
}

} // namespace tavona::cli
