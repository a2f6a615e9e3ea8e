// "tavona-cli ekvo": the self-monitoring report of one year as the report
// window computes it -- the plant's configuration fetched from the server,
// the annual statistics and percentiles, the table -- as JSON on stdout or
// as text, spreadsheet or workbook file.

#include "catalogue/dateiabruf.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/json.h"
#include "cli/monatslauf.h"
#include "cli/optionswerte.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "ekvo/ekvo_bericht.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"
#include "stats/statistikdatei.h"
#include "stats/summen_einstellungen.h"

#include <filesystem>
#include <iostream>

namespace tavona::cli {
namespace {

// The chosen output. ziel is set only for the three file forms; with --json it stays empty and art
// keeps its default Json.
struct Ausgabe {
    enum class Art { Json, Txt, Xlsx, Xls } art = Art::Json;
    std::filesystem::path ziel;
};

// Counts the --json switch plus every file option given, and accepts only a total of exactly one.
// For example, --json together with --txt a.txt counts 2 and throws, and no option at all counts 0
// and throws. So when the function returns, a has been assigned at most once in the loop, or it is
// still the default Json.
Ausgabe Ausgabe_lesen(const Optionen& o) {
    const std::pair<const char*, Ausgabe::Art> dateiarten[] = {
        {"--txt", Ausgabe::Art::Txt}, {"--xlsx", Ausgabe::Art::Xlsx}, {"--xls", Ausgabe::Art::Xls}};
    Ausgabe a;
    int arten = int(o.schalter("--json"));
    for (const auto& [name, art] : dateiarten)
        if (const auto datei = o.wert(name)) {
            ++arten;
            // The path is made absolute while the options are read, against the working directory
            // at that moment.
            a = {art, std::filesystem::absolute(*datei)};
        }
    if (arten != 1)
        throw Aufruffehler(
            "Genau eine Ausgabe: --json, --txt DATEI, --xlsx DATEI oder --xls DATEI.");
    return a;
}

// A network failure stops the command. A plant without the configuration file is not an error:
// only a message is shown, and EKVO_laden still runs on the path the fetch returned.
ekvo::EKVO_Konfiguration Konfiguration(Arbeitsplatz& platz) {
    auto u = platz.Katalogumgebung();
    const auto abruf = katalog::Datei_holen(u, "CX", ekvo::kKonfigurationsdatei);
    if (abruf.Netzfehler)
        throw Befehlsfehler(std::string(ekvo::kKonfigurationsdatei) +
                            " konnte nicht übertragen werden.");
    if (!abruf.vorhanden)
        platz.dialoge.meldung("Die Anlage hat keine EKVO-Konfiguration: der Bericht bleibt leer.");
    return ekvo::EKVO_laden(abruf.pfad, platz.dialoge, platz.protokoll).konfiguration;
}

// The braces fill EKVO_Kopf in the order of its members: part plant, plant name from the server
// ini, levy number, Qmax and inhabitants.
ekvo::EKVO_Kopf Kopf(Arbeitsplatz& platz) {
    auto& l = platz.limits_ini;
    return {l.lies(limits_ini::Teilanlage), server_ini::Klaerwerk_Bezeichnung(platz.server_ini),
            l.lies(limits_ini::Abgabenummer), l.lies(limits_ini::Qmax),
            l.lies(limits_ini::Einwohner)};
}

// The annual figures of the evaluation under fixed JSON keys, one key per member.
Json Werte(const ekvo::EKVO_Jahreswerte& w) {
    Json j = Json::Objekt{};
    j.feld("tage", w.tage)
        .feld("max_zulauf", w.max_zulauf)
        .feld("tw_schmutzwasser", w.tw_schmutzwasser)
        .feld("min_zulaufmenge", w.min_zulaufmenge)
        .feld("jahreszulauf", w.jahreszulauf)
        .feld("ew_mittel", w.ew_mittel)
        .feld("ew_max", w.ew_max);
    return j;
}

// The rows up to the last one with text, each with the columns up to the
// last one any row fills: the cells beyond are empty in every report.
Json Zeilen(const austausch::Tabelle& t) {
    // zeilen and spalten end as one past the last non-empty row and column. For example, if only
    // cell (2,4) holds text, the result is 3 rows of 5 cells, with the empty cells kept as empty
    // strings. A table with no text gives an empty list.
    int zeilen = 0, spalten = 0;
    for (int z = 0; z < t.Zeilen(); ++z)
        for (int s = 0; s < t.Spalten(); ++s)
            if (!t.zelle(z, s).empty()) {
                zeilen = std::max(zeilen, z + 1);
                spalten = std::max(spalten, s + 1);
            }
    Json::Liste liste;
    for (int z = 0; z < zeilen; ++z) {
        Json::Liste zeile;
        for (int s = 0; s < spalten; ++s)
            zeile.emplace_back(t.zelle(z, s));
        liste.emplace_back(std::move(zeile));
    }
    return liste;
}

// The text file always uses a tab between cells, while both workbook forms take the session's
// decimal separator. Json writes no file and returns false; EKVO calls this only for the file
// forms.
bool Schreiben(const Ausgabe& a, const austausch::Tabelle& t, Arbeitsplatz& platz) {
    const char trenner = platz.sitzung.Dezimaltrenner;
    switch (a.art) {
    case Ausgabe::Art::Txt:
        return austausch::Tabelle_Text_schreiben(t, a.ziel, '\t', platz.dialoge, {0, 0});
    case Ausgabe::Art::Xlsx:
        return austausch::Tabelle_Xlsx_schreiben(t, a.ziel, trenner, platz.dialoge);
    case Ausgabe::Art::Xls:
        return austausch::Tabelle_Excel_schreiben(t, a.ziel, trenner, platz.dialoge);
    case Ausgabe::Art::Json:
        break;
    }
    return false;
}

} // namespace

// The options are checked before the plant is loaded, so a bad call fails without server work. The
// year must lie in the plant's diary, and the configuration is fetched before the statistics are
// built.
int EKVO(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--jahr", "--txt", "--xlsx", "--xls"}, {"--json"});
    const Ausgabe ausgabe = Ausgabe_lesen(o);
    const int anlage = Ganzzahl_lesen(o.pflicht("--anlage"), "--anlage");
    const int jahr = Zahlangabe(o, "--jahr", 2000, 9999);
    platz.Anlage_laden(anlage);
    Jahr_pruefen(platz.verbindung.daten().DataInfo, anlage, jahr);
    const auto konfiguration = Konfiguration(platz);

    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    // The range runs from the first of January to the first of December, which covers the twelve
    // months. The evaluation then reads the statistics file that this step leaves in the session.
    if (!statistik::Statistikdatei_erstellen(mu, {{jahr, 1, 1}, {jahr, 12, 1}}))
        throw Befehlsfehler("Die Monatsdaten des Jahres konnten nicht gelesen werden.");
    const auto a = ekvo::EKVO_auswerten(platz.sitzung.datei(monat::kStatdat), jahr, platz.anlage,
                                        statistik::Summenintervalle(platz.tavona_ini),
                                        statistik::Summengrenze(platz.tavona_ini), platz.dialoge,
                                        platz.protokoll);
    if (!a)
        throw Befehlsfehler("Der EKVO-Bericht " + std::to_string(jahr) +
                            " konnte nicht berechnet werden.");
    const auto tabelle = ekvo::EKVO_Tabelle(*a, konfiguration, platz.anlage, Kopf(platz),
                                            platz.sitzung.Dezimaltrenner);
    // A file output writes nothing to stdout and ends with 0 once the file is written.
    if (ausgabe.art != Ausgabe::Art::Json) {
        if (!Schreiben(ausgabe, tabelle, platz))
            throw Befehlsfehler("Die Datei " + ausgabe.ziel.string() +
                                " konnte nicht geschrieben werden.");
        return 0;
    }
    // The object holds the plant, the year, the table rows trimmed by Zeilen, and the annual
    // figures.
    Json j = Json::Objekt{};
    j.feld("anlage", anlage)
        .feld("jahr", jahr)
        .feld("zeilen", Zeilen(tabelle))
        .feld("werte", Werte(a->Werte));
    std::cout << j.schreiben() << "\n";
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
