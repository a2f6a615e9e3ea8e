// "tavona-cli leistungsvergleich": the performance comparison of one to
// twelve months from the stored month results, as JSON on stdout or as the
// template report in a PDF file. It takes the choices the dialog starts
// with; the conversions of pre-clarified BSB and P-ges are made only when
// asked for. The keys of the JSON are listed in the README.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/json.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "month/monatsdatei.h"
#include "performance/leistung_erstellen.h"
#include "performance/leistungsbericht.h"
#include "performance/leistungstexte.h"
#include "report/berichtsvorlage.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/messleinwand.h"
#include "report/qt/vorlagendatei.h"

#include <iostream>
#include <variant>

namespace tavona::cli {
namespace {

using namespace leistung;

// Messages go to stderr; the two conversion questions are answered by the switches.
class Umrechnungsdialoge : public Stderr_Dialoge {
public:
    // bsb_ answers the question about converting pre-clarified BSB, and p_ answers the P-ges
    // question.
    Umrechnungsdialoge(bool bsb, bool p) : bsb_(bsb), p_(p) {}
    bool frage(const std::string& text) override {
        // The base class writes the question to stderr, and its answer is then replaced.
        Stderr_Dialoge::frage(text);
        // Questions are told apart by the factor in their text. "(x 1.5)" is checked first and
        // gets bsb_, "(x 1.125)" gets p_, and any other question is answered no.
        return text.find("(x 1.5)") != std::string::npos     ? bsb_
               : text.find("(x 1.125)") != std::string::npos ? p_
                                                             : false;
    }

private:
    bool bsb_, p_;
};

// "MM.JJJJ" as month and year.
std::pair<int, int> Monat_Jahr(const Optionen& o, const std::string& name) {
    const std::string text = o.pflicht(name);
    // For "03.2024" the dot is at 2, so month "03" gives 3 and year "2024". "3.2024" is accepted
    // as well. Without a dot the year stays empty and the text is refused, as are month 13 and
    // year 1900.
    const auto punkt = text.find('.');
    const auto monat = Ganzzahl_umwandeln(text.substr(0, punkt));
    const auto jahr =
        punkt == std::string::npos ? std::nullopt : Ganzzahl_umwandeln(text.substr(punkt + 1));
    if (!monat || !jahr || *monat < 1 || *monat > 12 || *jahr < 1901 || *jahr > 9999)
        throw Aufruffehler(name + " muss Monat und Jahr als MM.JJJJ sein: " + text);
    return {int(*monat), int(*jahr)};
}

// Indexed by the same parameter number i as the outflow and inflow arrays below.
const char* const kNamen[] = {"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "P-ges", "N-ges"};

Json Ablauf_als_Json(const Gesamtleistungsbericht& g, std::size_t i) {
    const auto& p = g.Werte;
    // A parameter counts as measured when at least one outflow sample exists in the period.
    const bool gemessen = p.Ablauf_Anzahl[i] >= 1;
    // Only parameters with a place in the load arrays get load and efficiency; the others get
    // null.
    const auto stelle = Frachtstelle(i);
    // Turns a missing value into JSON null instead of a number.
    const auto wenn = [](bool da, auto wert) { return da ? Json(wert) : Json(); };
    return Json()
        .feld("name", kNamen[i])
        .feld("probenart", int(g.Probenart[i]))
        .feld("anzahl", p.Ablauf_Anzahl[i])
        .feld("max", p.Ablauf_Max[i])
        .feld("mittel", p.Ablauf_Mittel[i])
        .feld("grenzwert", wenn(!ohne_Grenzwert(i) && g.Grenzwert[i] != 999.0, g.Grenzwert[i]))
        .feld("ueberschreitungen",
              wenn(!ohne_Grenzwert(i) && gemessen, p.Ablauf_Ueberschreitungen[i]))
        .feld("stufe", wenn(!ohne_Grenzwert(i) && gemessen, int(g.Stufe[i])))
        .feld("fracht", wenn(stelle && gemessen, stelle ? p.FraAbl_Mittel[*stelle] : 0.0))
        .feld("wirkgrad", wenn(stelle && gemessen, stelle ? p.Abbau_Mittel[*stelle] : 0.0));
}

Json Als_Json(int anlage, const Zeitraum& z, const leistung::Leistungsvergleich& l) {
    const auto& p = l.Bericht.Werte;
    Json::Liste ablauf, zulauf;
    // Each parameter adds one entry to both lists, so ablauf and zulauf have the same length and
    // order.
    for (std::size_t i = 0; i < kAblaufparameter; ++i) {
        ablauf.push_back(Ablauf_als_Json(l.Bericht, i));
        const Zulaufwerte& w = l.Zulauf[i];
        zulauf.push_back(Json()
                             .feld("name", kNamen[i])
                             .feld("anzahl", w.Anzahl)
                             .feld("mittel_zulauf", w.Mittel)
                             .feld("mittel_vorklaerung", w.Vorklaerung_Mittel)
                             .feld("fracht", w.Fracht));
    }
    // The inflow measurements of the stored months (measurement bases 1..6).
    const char* const basen[] = {"BSB", "CSB-Bio", "Nges-Bio", "Pges-Bio", "BSB-Bio", "NH4-N"};
    Json::Liste messungen;
    // The six names follow the order of the measurement arrays, b = 0 to 5.
    for (std::size_t b = 0; b < 6; ++b)
        messungen.push_back(Json()
                                .feld("name", basen[b])
                                .feld("mittel", p.Messung_Mittel[b])
                                .feld("anzahl", p.Messung_Anzahl[b]));
    // Pads the month to two digits, in the same MM.JJJJ form the options take: (3, 2024) gives
    // "03.2024" and (11, 2024) gives "11.2024".
    const auto datum = [](int monat, int jahr) {
        return (monat < 10 ? "0" : "") + std::to_string(monat) + "." + std::to_string(jahr);
    };
    return Json()
        .feld("anlage", anlage)
        .feld("von", datum(z.Startmonat, z.Startjahr))
        .feld("bis", datum(z.Endmonat, z.Endjahr))
        .feld("monate", l.Monate)
        .feld("tw_tage", p.TW_Tage)
        .feld("tages_tw_mittel", p.Tages_TW_Mittel)
        .feld("max_tw_zulauf_ls", p.TW_Max_Zulauf2)
        .feld("max_tw_zulauf_m3", p.TW_Max_Zulauf3)
        .feld("gesamtzulauf", p.Gesamtzulauf)
        .feld("jahresschmutzwasser", p.Monatsschmutzwasser)
        .feld("fremdwasser_prozent", p.Fremdwasseranteil)
        .feld("einwohnerwerte", p.Einwohnerwerte)
        .feld("bsb_fracht", p.BSB_Fracht)
        .feld("bsb_fracht_bio", p.FraZulBio1_Mittel)
        .feld("strom_gesamt", l.StromGes)
        .feld("strom_bio", l.StromBio)
        .feld("messungen", std::move(messungen))
        .feld("bsb_umrechnung", l.BSB_Umrechnung)
        .feld("p_umrechnung", l.P_Umrechnung)
        .feld("ablauf", std::move(ablauf))
        .feld("zulauf", std::move(zulauf));
}

bericht::Berichtsvorlage Vorlage(Arbeitsplatz& platz) {
    // The template path comes from TAVONA.INI. Reading gives either an error text, which becomes a
    // Befehlsfehler, or the template.
    auto vorlage = bericht::Vorlage_lesen(
        bericht::Vorlagendatei(platz.sitzung, platz.tavona_ini.lies(tavona_ini::Vorlage_Leistung)));
    if (const auto* fehler = std::get_if<std::string>(&vorlage))
        throw Befehlsfehler(*fehler);
    return std::get<bericht::Berichtsvorlage>(std::move(vorlage));
}

void Pdf(Arbeitsplatz& platz, const std::filesystem::path& ziel, const Zeitraum& z,
         const Leistungsoptionen& o, const leistung::Leistungsvergleich& l) {
    // The report texts are read first and their messages go to stderr, so the content is fully
    // built before the target file is touched.
    const auto texte =
        Leistungstexte::lesen(bericht::Vorlagendatei(platz.sitzung, kLeistungstextdatei), ausgeben);
    const Berichtsquellen q{platz.server_ini,
                            platz.limits_ini,
                            platz.anlage.anlage,
                            l,
                            z,
                            o,
                            texte,
                            platz.sitzung.Dezimaltrenner};
    const auto inhalt = Leistungsbericht_bauen(q);
    // The pages are drawn inside the callback, which gets the file name. A template that cannot be
    // read, or a report that does not fit, throws from inside the callback, and no PDF is made.
    Datei_schreiben(ziel, [&](const QString& datei) {
        const bericht::Messleinwand mass;
        bericht::Berichtsjob job(mass.leinwand());
        job.Vorlage_setzen(Vorlage(platz));
        // The report must fit its pages completely; a partial document is refused.
        if (!Leistungsbericht_drucken(job, inhalt, ausgeben))
            throw Befehlsfehler("Der Leistungsvergleich passt nicht vollständig auf die Seiten.");
        return bericht::Bericht_pdf(job, datei);
    });
}

} // namespace

int Leistungsvergleich(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--von", "--bis", "--pdf"},
                     {"--json", "--bsb-umrechnen", "--p-umrechnen"});
    // Plant numbers run from 1 to 20, and the message repeats the text as given.
    const auto anlage = Ganzzahl_umwandeln(o.pflicht("--anlage"));
    if (!anlage || *anlage < 1 || *anlage > 20)
        throw Aufruffehler("--anlage muss eine Zahl von 1 bis 20 sein: " + o.pflicht("--anlage"));
    const auto [von_monat, von_jahr] = Monat_Jahr(o, "--von");
    const auto [bis_monat, bis_jahr] = Monat_Jahr(o, "--bis");
    const auto pdf = o.wert("--pdf");
    // Exactly one output is required: both --json and --pdf, or neither, is refused.
    if (pdf.has_value() == o.schalter("--json"))
        throw Aufruffehler("Entweder --json oder --pdf DATEI angeben.");
    const Zeitraum z{von_monat, von_jahr, bis_monat, bis_jahr};
    // A wrong period needs no server.
    if (const auto fehler = Zeitraum_pruefen(z))
        throw Befehlsfehler(*fehler);

    // The plant is loaded before the defaults are read, because those depend on its roles and
    // measurement bases.
    platz.Anlage_laden(int(*anlage));
    // This one object answers the conversion questions both while the defaults are read and inside
    // the month environment below, where it replaces the workplace's dialogs.
    Umrechnungsdialoge dialoge(o.schalter("--bsb-umrechnen"), o.schalter("--p-umrechnen"));
    const auto vorgaben = Leistungsvorgaben_lesen(platz.limits_ini, platz.anlage.rollen,
                                                  platz.anlage.Messbasis, dialoge);
    // A plain hint to stderr; the comparison still goes on.
    if (vorgaben.Hinweis_Vorklaerung)
        ausgeben("Hinweis : Indizes für Zulauf / Ablauf-Vorklärung sind identisch. Keine "
                 "Vorklärung vorhanden ?");
    // Without inflow indices no comparison is possible, so nothing is fetched.
    if (!vorgaben.Ansicht_frei)
        throw Befehlsfehler(
            "Die Zulaufindizes der Anlage fehlen; kein Leistungsvergleich möglich.");
    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    // An empty result means the comparison was not built; its messages have already gone to
    // stderr.
    const auto e = Leistungsvergleich_erstellen(
        mu, platz.limits_ini, platz.anlage.anlage.Grenzwerte, z, vorgaben.optionen);
    if (!e)
        throw Befehlsfehler("Der Leistungsvergleich wurde nicht erstellt.");
    if (pdf) {
        // The path is resolved against the current folder before any file is written.
        Pdf(platz, std::filesystem::absolute(*pdf), z, vorgaben.optionen, e->vergleich);
        return 0;
    }
    std::cout << Als_Json(int(*anlage), z, e->vergleich).schreiben() << "\n";
    // Exit status is 1 when stdout reports an error on flushing, otherwise 0.
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
