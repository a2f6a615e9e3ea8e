// "tavona-cli bemerkungen": the remarks of a month, or the overview of a
// year's remarks, as plain text on stdout or as PDF file, for printing and
// for archives.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "month/monatszeitraum.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/jahresuebersicht.h"
#include "remarks/qt/bemerkungen_pdf.h"

#include <cmath>
#include <iostream>

namespace tavona::cli {
namespace {

// Accepts only what `Ganzzahl_umwandeln` parses and what lies within [von, bis]. For example "13"
// for --monat with 1..12 is an `Aufruffehler` that quotes the text.
int Zahl(const std::string& name, const std::string& text, int von, int bis) {
    const auto zahl = Ganzzahl_umwandeln(text);
    if (!zahl || *zahl < von || *zahl > bis)
        throw Aufruffehler(name + " muss eine Zahl von " + std::to_string(von) + " bis " +
                           std::to_string(bis) + " sein: " + text);
    return int(*zahl);
}

// The document to print together with the title the PDF gets.
struct Inhalt {
    bemerkung::Rtf_Dokument dokument;
    std::string titel;
};

Inhalt Monat(Arbeitsplatz& platz, bemerkung::Bemerkungsumgebung& u, int monat, int jahr) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    const double tag = monat::Monatsbeginn(fenster, monat, jahr);
    const std::string titel = bemerkung::Monatsueberschrift(monat, jahr);
    // The first day of the month must lie within the diary's whole days, from floor(MinDatum) to
    // floor(MaxDatum); otherwise the error names that window.
    if (tag < std::floor(fenster.MinDatum) || tag > std::floor(fenster.MaxDatum))
        throw Befehlsfehler("Der Monat " + std::to_string(monat) + "/" + std::to_string(jahr) +
                            " liegt nicht im Tagebuch (" + Datum_formatieren(fenster.MinDatum) +
                            " bis " + Datum_formatieren(fenster.MaxDatum) + ").");
    const std::string name =
        bemerkung::Bemerkungsdatei_Name(monat, jahr, platz.sitzung.Anlagenkennung);
    // A network failure and a missing file are reported as different errors.
    switch (bemerkung::Bemerkungen_holen(u, name, tag)) {
    case bemerkung::Abruf::Netzfehler:
        throw Befehlsfehler(bemerkung::kNetzfehler_Lesen);
    case bemerkung::Abruf::fehlt:
        throw Befehlsfehler("Keine " + titel + " gefunden.");
    case bemerkung::Abruf::vorhanden:
        break;
    }
    // Reads the file by name from the session's files after the fetch; a file that cannot be
    // parsed fails the command.
    auto dokument = bemerkung::Dokument_lesen(platz.sitzung.datei(name));
    if (!dokument)
        throw Befehlsfehler("Die Datei " + name + " kann nicht gelesen werden.");
    return {std::move(*dokument), titel};
}

// An archive must be whole: a month the server did not answer for fails it.
Inhalt Jahr(bemerkung::Bemerkungsumgebung& u, int jahr) {
    auto uebersicht = bemerkung::Jahresuebersicht_bauen(u, jahr);
    // Any month with a network error fails the run before the emptiness check.
    if (!uebersicht.Netzfehler.empty())
        throw Befehlsfehler(bemerkung::kNetzfehler_Lesen);
    if (uebersicht.Monate.empty())
        throw Befehlsfehler("Keine Bemerkungen im Jahr " + std::to_string(jahr) + " gefunden.");
    return {std::move(uebersicht.dokument), "Bemerkungen des Jahres " + std::to_string(jahr)};
}

} // namespace

int Bemerkungen(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--jahr", "--monat", "--pdf"}, {"--text"});
    const auto pdf = o.wert("--pdf");
    // Exactly one of the two is required: giving both is refused, and so is giving neither.
    if (o.schalter("--text") == pdf.has_value())
        throw Aufruffehler("Bitte entweder --text oder --pdf DATEI angeben.");
    const int anlage = Zahl("--anlage", o.pflicht("--anlage"), 1, 20);
    const int jahr = Zahl("--jahr", o.pflicht("--jahr"), 1901, 9999);
    const auto monat = o.wert("--monat");
    // `m` is 0 when --monat is absent and is not used in that case.
    const int m = monat ? Zahl("--monat", *monat, 1, 12) : 0;
    // A relative path is resolved against the current directory at this point.
    const auto ziel = pdf ? std::filesystem::absolute(*pdf) : std::filesystem::path();

    platz.Anlage_laden(anlage);
    bemerkung::Bemerkungsumgebung u{platz.sitzung, platz.verbindung, platz.dialoge};
    // The presence of --monat chooses between one month and the whole year.
    const Inhalt inhalt = monat ? Monat(platz, u, m, jahr) : Jahr(u, jahr);
    if (!pdf) {
        std::cout << bemerkung::Klartext(inhalt.dokument) << '\n';
        // A failed write to stdout gives exit status 1.
        return std::cout.flush() ? 0 : 1;
    }
    // Going through `Datei_schreiben` means a failed `Bemerkungen_pdf` leaves no file and becomes
    // a `Befehlsfehler`.
    Datei_schreiben(ziel, [&](const QString& datei) {
        return bemerkung::Bemerkungen_pdf(datei, inhalt.dokument,
                                          QString::fromStdString(inhalt.titel));
    });
    return 0;
}

} // namespace tavona::cli
