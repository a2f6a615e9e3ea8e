// "tavona-cli summenhaeufigkeit": the cumulative frequency table of each
// parameter over a period and its two percentiles, as the window
// "Summenhäufigkeit" shows them, in JSON or as text.

#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/json.h"
#include "cli/optionswerte.h"
#include "cli/zeitraumlauf.h"
#include "core/tavona_ini.h"
#include "report/randleer.h"
#include "stats/summenhaeufigkeit_bericht.h"

#include <iostream>
#include <sstream>

namespace tavona::cli {
namespace {

// The two table settings after checking: the number of intervals and the second percentage, which
// also goes to `Zeitraum_auswerten` as `grenze`.
struct Einstellung {
    int intervalle;
    int grenze;
};

// As the input boxes take them: a value out of range is told and replaced
// by the default.
Einstellung Einstellung_lesen(Arbeitsplatz& platz, const Optionen& o) {
    // The option given on the command line wins over the stored key. Either value goes through the
    // same check function, which returns the value to use and, for a value out of range, a message
    // with the default already put in.
    const auto pruefen = [&](const std::string& name, const GanzSchluessel& k,
                             tavona_ini::Geprueft (*pruefung)(long long)) {
        const auto text = o.wert(name);
        const auto g = pruefung(text ? Ganzzahl_lesen(*text, name) : platz.tavona_ini.lies(k));
        // A non-empty message means the value was replaced; it is shown and the run goes on with
        // `g.wert`.
        if (!g.meldung.empty())
            platz.dialoge.meldung(g.meldung);
        return int(g.wert);
    };
    return {
        pruefen("--intervalle", tavona_ini::SummenIntervalle, tavona_ini::SummenIntervalle_pruefen),
        pruefen("--grenze", tavona_ini::SummenGrenze, tavona_ini::SummenGrenze_pruefen)};
}

// Turns each element into a JSON list entry, keeping the order of the vector.
template <typename T> Json Liste(const std::vector<T>& werte) {
    Json::Liste l;
    for (const T w : werte)
        l.emplace_back(w);
    return l;
}

// One parameter as a JSON object. Min, Max, Mit and StAbW become JSON null when the series has no
// values (Anz 0); Anz and Summe are always written as numbers.
Json Reihe_als_Json(int index, const statistik::Summenreihe& r, const std::string& einheit) {
    const auto& t = r.Tabelle;
    const auto& s = t.Statistik;
    const auto wert = [&s](double w) { return s.Anz > 0 ? Json(w) : Json(); };
    Json p = Json::Objekt{};
    p.feld("index", index).feld("name", r.Name).feld("einheit", einheit);
    p.feld("Anz", s.Anz)
        .feld("Min", wert(s.Min))
        .feld("Max", wert(s.Max))
        .feld("Mit", wert(s.Mit))
        .feld("StAbW", wert(s.StAbW))
        .feld("Summe", s.Summe);
    // The table's columns go out as four separate lists. The text output walks the same columns by
    // the index of `oberGr`.
    p.feld("oberGr", Liste(t.oberGr))
        .feld("AnzW", Liste(t.AnzW))
        .feld("hSum", Liste(t.hSum))
        .feld("normSum", Liste(t.normSum));
    p.feld("P50", t.WertLimit).feld("P2", t.WertLimit2);
    return p;
}

// Tab-separated text, with a tab after every cell including the last. First comes a summary block
// (a header built from `Grenze`, then one line per series). Then, for each series, a blank line,
// its name and its step table.
std::string Als_Text(const statistik::Summenbericht& b) {
    std::ostringstream t;
    const auto zeile = [&t](const std::vector<std::string>& zellen) {
        for (const auto& z : zellen)
            t << z << '\t';
        t << '\n';
    };
    zeile(statistik::Uebersichtskopf(b.Grenze));
    for (const auto& r : b.Reihen)
        zeile(statistik::Uebersichtszeile(r, b.Dezimaltrenner));
    for (const auto& r : b.Reihen) {
        t << '\n' << r.Name << '\n';
        zeile(statistik::Stufenkopf());
        for (std::size_t i = 0; i < r.Tabelle.oberGr.size(); ++i)
            zeile(statistik::Stufenzeile(r.Tabelle, i, b.Dezimaltrenner));
    }
    return t.str();
}

} // namespace

// Reads the settings first, because `e.grenze` is needed for the period run. Each parameter gets
// both its JSON object and its text series, and only one of the two is printed. Returns 1 when
// writing to stdout failed, else 0.
int Summenhaeufigkeit(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    // A copy of the shared period options, widened by the two table options.
    auto werte = kZeitraumoptionen;
    werte.insert({"--intervalle", "--grenze"});
    // "--json" is a switch without a value.
    const Optionen o(args, werte, {"--json"});
    const Einstellung e = Einstellung_lesen(platz, o);
    const Zeitraumlauf l = Zeitraum_auswerten(platz, o, e.grenze);
    statistik::Summenbericht b;
    b.Intervalle = e.intervalle;
    b.Grenze = e.grenze;
    b.Dezimaltrenner = platz.sitzung.Dezimaltrenner;
    Json::Liste parameter;
    for (const auto& eintrag : l.Liste) {
        // Without a catalogue entry, the name falls back to the index as a number and the unit to
        // an empty string.
        const auto* k = platz.anlage.katalog.eintrag_von(eintrag.Index);
        statistik::Summenreihe r{
            k ? bericht::ohne_Randleer(k->Name) : std::to_string(eintrag.Index),
            statistik::Tabelle_berechnen(l.Statistik.Werte.zeile(eintrag.Index), e.intervalle,
                                         e.grenze)};
        // The JSON object is built before `r` is moved into the report below; reversing the two
        // steps would read a moved-from series.
        parameter.push_back(
            Reihe_als_Json(eintrag.Index, r, k ? bericht::ohne_Randleer(k->Einheit) : ""));
        b.Reihen.push_back(std::move(r));
    }
    if (o.schalter("--json")) {
        Json j = Json::Objekt{};
        j.feld("anlage", l.Anlage)
            .feld("von", Tagestext(l.Periode.Von))
            .feld("bis", Tagestext(l.Periode.Bis))
            .feld("tage", l.Statistik.Tage)
            .feld("intervalle", e.intervalle)
            .feld("grenze", e.grenze)
            .feld("parameter", std::move(parameter));
        std::cout << j.schreiben() << "\n";
    } else {
        std::cout << Als_Text(b);
    }
    // Flushing reports whether every write reached stdout.
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
