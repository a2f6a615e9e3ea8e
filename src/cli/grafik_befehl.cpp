// "tavona-cli grafik": the multi-graph or the annual value graph of a month
// or a year as PNG picture or PDF page, read and drawn as the graph windows
// do, for reports and archives without a screen.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/optionswerte.h"
#include "core/kalender.h"
#include "core/server_ini.h"
#include "month/monatsdatei.h"
#include "stats/grafikreihen.h"
#include "stats/jahresgrafik_blatt.h"
#include "stats/multigrafik_blatt.h"
#include "stats/qt/grafik_datei.h"

#include <cmath>

namespace tavona::cli {
namespace {

using statistik::Bildart;

// monat keeps kGanzesJahr when --monat is not given, so the graph then covers the whole year.
struct Grafikangaben {
    int anlage = 0;
    int jahr = 0;
    int monat = statistik::kGanzesJahr;
    std::string parameter; // "2,5"
    bool multi = true;
    Bildart art = Bildart::Png;
    std::filesystem::path ziel;
};

// Ganzzahl_lesen rejects text that is not a number; the bounds checked here include both ends.
int Zahl(const Optionen& o, const std::string& name, int von, int bis) {
    const std::string text = o.pflicht(name);
    const int zahl = Ganzzahl_lesen(text, name);
    if (zahl < von || zahl > bis)
        throw Aufruffehler(name + " muss eine Zahl von " + std::to_string(von) + " bis " +
                           std::to_string(bis) + " sein: " + text);
    return zahl;
}

// --art defaults to "multi", and the year must lie between 1901 and 9999.
Grafikangaben Angaben_lesen(const Optionen& o) {
    Grafikangaben a;
    a.anlage = Zahl(o, "--anlage", 1, 20);
    a.jahr = Zahl(o, "--jahr", 1901, 9999);
    if (o.wert("--monat"))
        a.monat = Zahl(o, "--monat", 1, 12);
    a.parameter = o.pflicht("--parameter");
    const std::string art = o.wert("--art").value_or("multi");
    if (art != "multi" && art != "einzel")
        throw Aufruffehler("--art muss multi oder einzel sein: " + art);
    a.multi = art == "multi";
    const auto png = o.wert("--png"), pdf = o.wert("--pdf");
    // The two has_value() results are equal both when both options are given and when neither is,
    // so one comparison rejects both cases.
    if (png.has_value() == pdf.has_value())
        throw Aufruffehler("Bitte entweder --png DATEI oder --pdf DATEI angeben.");
    a.art = png ? Bildart::Png : Bildart::Pdf;
    a.ziel = std::filesystem::absolute(png ? *png : *pdf);
    return a;
}

// Used only in the error message when the period lies outside the diary.
std::string Zeitraumtext(const Grafikangaben& a) {
    return a.monat == statistik::kGanzesJahr
               ? "Das Jahr " + std::to_string(a.jahr)
               : "Der Monat " + std::to_string(a.monat) + "/" + std::to_string(a.jahr);
}

// The graph shows a month or a year the diary has days of; its other days
// stay gaps.
void Im_Tagebuch_pruefen(Arbeitsplatz& platz, const Grafikangaben& a) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    // floor drops the fractional part of the diary's first and last date, so the comparison below
    // works on whole days.
    const double erster = std::floor(fenster.MinDatum);
    const double letzter = std::floor(fenster.MaxDatum);
    const auto [von, bis] = statistik::Grafikzeitraum(a.jahr, a.monat);
    // Fails when the diary holds no records or when the period does not overlap the diary at all.
    // For example, with a diary ending on day 2000, a period from day 2001 to 2031 has von >
    // letzter and is rejected. A partial overlap passes, and the missing days become gaps.
    if (fenster.Satzzahl <= 0 || bis < erster || von > letzter)
        throw Befehlsfehler(Zeitraumtext(a) + " liegt nicht im Tagebuch der Anlage " +
                            std::to_string(a.anlage) + " (" + Datum_formatieren(erster) + " bis " +
                            Datum_formatieren(letzter) + ").");
}

// The window draws at most seven parameters: the first seven, as there.
std::vector<int> Parameter(Arbeitsplatz& platz, const Grafikangaben& a) {
    // The list keeps the order given on the command line, so shortening it to kMaxGrafiken drops
    // the parameters named last.
    auto indizes = Parameterliste(a.parameter, platz.anlage.katalog);
    if (indizes.size() > std::size_t(statistik::kMaxGrafiken)) {
        indizes.resize(statistik::kMaxGrafiken);
        platz.dialoge.meldung("Eine Grafik zeigt höchstens " +
                              std::to_string(statistik::kMaxGrafiken) + " Parameter: die ersten " +
                              std::to_string(statistik::kMaxGrafiken) + " werden gezeichnet.");
    }
    return indizes;
}

// The plant's name as the main window shows it above the graphs.
std::string Klaeranlage(Arbeitsplatz& platz, int anlage) {
    // The plant name comes from the server ini list by position. When that list is shorter than
    // the plant number, the number itself is shown. Zahl keeps anlage at 1 or above, so the index
    // is never negative.
    const auto anlagen = server_ini::Anlagen(platz.server_ini);
    return anlage <= int(anlagen.size()) ? anlagen[std::size_t(anlage - 1)]
                                         : std::to_string(anlage);
}

// indizes is taken by value and moved into the request. "multi" loads through Grafik_Laden and
// "einzel" through WertGrafik, and each request carries its own title. A load that fails, or that
// reads fewer than two days, stops the command.
statistik::Grafikdaten Laden(Arbeitsplatz& platz, const Grafikangaben& a,
                             std::vector<int> indizes) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    const statistik::Grafikauftrag auftrag{
        a.jahr,           a.monat,          std::move(indizes),
        fenster.MinDatum, fenster.MaxDatum, a.multi ? "Multigrafik" : "Jahresgrafik"};
    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    auto daten =
        a.multi ? statistik::Grafik_Laden(mu, auftrag) : statistik::WertGrafik(mu, auftrag);
    if (!daten)
        throw Befehlsfehler("Die Monatsdaten des Zeitraums konnten nicht gelesen werden.");
    if (daten->gelesene_Tage() < 2)
        throw Befehlsfehler("Grafische Darstellung nicht möglich ! Weniger als zwei Werte.");
    return std::move(*daten);
}

statistik::Blattzeichnung Multigrafik(Arbeitsplatz& platz, const Grafikangaben& a,
                                      const statistik::Grafikdaten& daten) {
    // blatt is copied into the lambda, so the drawing still works after this function returns.
    auto blatt = statistik::Multigrafik_Blatt_fuellen(daten, platz.anlage.katalog, a.jahr, a.monat);
    blatt.Klaeranlage = Klaeranlage(platz, a.anlage);
    blatt.Trenner = platz.sitzung.Dezimaltrenner;
    return [blatt](bericht::Leinwand& l) { statistik::Multigrafik_zeichnen(l, blatt); };
}

// The sheet as the window saves it, on white, for paper and archives.
statistik::Blattzeichnung Jahresgrafik(Arbeitsplatz& platz, const Grafikangaben& a,
                                       const statistik::Grafikdaten& daten) {
    statistik::Jahresgrafik_Blatt blatt;
    blatt.weiss = true;
    blatt.Jahr = a.jahr;
    blatt.Monat = a.monat;
    blatt.Pumpstation = platz.anlage.anlage.Pumpstation;
    // The weather layout is used only when the single selected parameter is index 1.
    blatt.Wetterparameter = daten.Indizes == std::vector<int>{1};
    blatt.Wetter = daten.Wetter;
    blatt.Kurven = statistik::Jahreskurven(daten, platz.anlage.katalog);
    blatt.Schriftgroesse = statistik::Jahresgrafik_Schriftgroesse(platz.tavona_ini);
    blatt.Trenner = platz.sitzung.Dezimaltrenner;
    // platz is captured by reference, so the lambda must run while platz still exists. Each line
    // that Jahresgrafik_zeichnen returns is passed on as a message.
    return [blatt, &platz](bericht::Leinwand& l) {
        for (const auto& zeile : statistik::Jahresgrafik_zeichnen(l, blatt))
            platz.dialoge.meldung(zeile);
    };
}

} // namespace

// The plant is loaded first because Parameterliste needs its catalogue. The parameters are read
// before the diary check, so the message about too many parameters can appear even if the period
// is then rejected.
int Grafik(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(
        args, {"--anlage", "--monat", "--jahr", "--parameter", "--art", "--png", "--pdf"}, {});
    const Grafikangaben a = Angaben_lesen(o);
    platz.Anlage_laden(a.anlage);
    const auto indizes = Parameter(platz, a);
    Im_Tagebuch_pruefen(platz, a);
    const auto daten = Laden(platz, a, indizes);
    const auto zeichnen = a.multi ? Multigrafik(platz, a, daten) : Jahresgrafik(platz, a, daten);
    // Datei_schreiben is handed a callback that takes a file name. The picture is drawn at the
    // paper's width and height in millimetres.
    Datei_schreiben(a.ziel, [&](const QString& datei) {
        return statistik::Grafik_speichern(datei, a.art, bericht::kPapierbreite_mm,
                                           bericht::kPapierhoehe_mm, zeichnen);
    });
    return 0;
}

} // namespace tavona::cli
