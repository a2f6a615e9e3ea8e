// "tavona-cli statistik": the period statistics of the statistics page --
// count, mean, extremes, sum, the 50 % value and the second percentile of
// each parameter, and the days by weather class -- as text or JSON.

#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/json.h"
#include "cli/zeitraumlauf.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "stats/statistikseite.h"
#include "stats/summen_einstellungen.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace tavona::cli {
namespace {

// These are the JSON keys of z.Werte(), paired by position, so their order and count must match
// it.
constexpr const char* kWertnamen[6] = {"Mittel", "Min", "Max", "Summe", "P50", "P2"};

// Padded to `breite` characters; UTF-8 continuation bytes take no room.
std::string links(const std::string& text, std::size_t breite) {
    std::size_t zeichen = 0;
    for (const char c : text)
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(zeichen < breite ? breite - zeichen : 1, ' ');
}

// The number as the page shows it, so both tell the same.
Json Angezeigt(const std::optional<double>& wert, int dezimalen) {
    if (!wert)
        return {};
    // Formats with the page's decimals and a point, then parses that text back; if it does not
    // parse, the unrounded value is kept.
    return Json(Zahl_umwandeln(Zahl_formatieren(*wert, dezimalen, '.')).value_or(*wert));
}

Json Als_Json(const Zeitraumlauf& l, const std::vector<statistik::Statistikzeile>& zeilen) {
    const auto& s = l.Statistik;
    Json::Liste parameter;
    for (const auto& z : zeilen) {
        Json p = Json::Objekt{};
        p.feld("index", z.Index).feld("name", z.Name).feld("einheit", z.Einheit);
        p.feld("Anzahl", z.Anzahl);
        const auto werte = z.Werte();
        const auto dezimalen = statistik::Wertdezimalen(z);
        for (std::size_t i = 0; i < werte.size(); ++i)
            p.feld(kWertnamen[i], Angezeigt(werte[i], dezimalen[i]));
        // The percentile bound is repeated in every parameter object.
        p.feld("grenze", s.Grenze);
        parameter.push_back(std::move(p));
    }
    Json j = Json::Objekt{};
    j.feld("anlage", l.Anlage)
        .feld("von", Tagestext(l.Periode.Von))
        .feld("bis", Tagestext(l.Periode.Bis))
        .feld("tage", s.Tage)
        .feld("tw_tage", s.TW_Tage)
        .feld("mw_tage", s.MW_Tage)
        .feld("parameter", std::move(parameter));
    return j;
}

std::string Als_Text(const Zeitraumlauf& l, const std::vector<statistik::Statistikzeile>& zeilen,
                     char trenner) {
    const auto& s = l.Statistik;
    std::ostringstream t;
    t << statistik::Statistiktitel(l.Periode) << "\n"
      << "Zahl der Tage mit Wetter 1..2 : " << s.TW_Tage << "\n"
      << "Zahl der Tage mit Wetter 3..7 : " << s.MW_Tage << "\n\n";
    t << links("Parameter", 32) << links("Einheit", 10);
    for (const char* k : {"Anz.", "Mit.", "Min.", "Max.", "Sum.", "P50"})
        t << std::setw(12) << k;
    // The last column is headed by the percentile from the summing bound, e.g. P2 for a bound of
    // 2.
    t << std::setw(12) << ("P" + std::to_string(s.Grenze)) << "\n";
    for (const auto& z : zeilen) {
        t << links(z.Name, 32) << links(z.Einheit, 10);
        // The row's cells come already formatted with the session's decimal separator, and each is
        // right-aligned in 12 characters.
        for (const auto& spalte : z.Spalten(trenner))
            t << std::setw(12) << spalte;
        t << "\n";
    }
    return t.str();
}

} // namespace

int Statistik(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, kZeitraumoptionen, {"--json"});
    // The percentile bound comes from TAVONA.INI and is passed into the period evaluation.
    const int grenze = statistik::Summengrenze(platz.tavona_ini);
    const Zeitraumlauf l = Zeitraum_auswerten(platz, o, grenze);
    const auto zeilen = statistik::Statistikzeilen(l.Statistik, platz.anlage.katalog, l.Liste);
    std::cout << (o.schalter("--json") ? Als_Json(l, zeilen).schreiben() + "\n"
                                       : Als_Text(l, zeilen, platz.sitzung.Dezimaltrenner));
    // The exit code is 1 when writing standard output failed.
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
