/*
 * Builds the annual report of a Jahreslauf as one JSON object: the plant and year, one entry per
 * month up to the last reported month, the statistics of each parameter and, for plants that are
 * not pump stations, the effluent values and stage totals. Jahreswerte_anzeigen supplies the
 * statistics per index, Parameterliste chooses which indices appear and which fields each one
 * carries, and Parameter reads those fields through Feldwert. Values equal to kFehlwert are turned
 * into absent values by Wert. For a pump station the keys stay, but the wastewater and
 * extraneous-water figures are left without a value.
 */
#include "cli/jahr_json.h"

#include "catalogue/anlagenkatalog.h"
#include "cli/jahreslauf.h"
#include "cli/monatsausgabe.h"
#include "core/tagessatz.h"

#include <array>

namespace tavona::cli {
namespace {

using jahr::Jahresbericht;

// A value counts as missing only when it equals kFehlwert exactly.
std::optional<double> Wert(double wert) {
    return wert == kFehlwert ? std::nullopt : std::optional(wert);
}

// An absent value stays absent; a present one is checked against kFehlwert.
std::optional<double> Wert(std::optional<double> wert) {
    return wert ? Wert(*wert) : std::nullopt;
}

// Only trailing spaces are removed, and a text made only of spaces becomes empty.
std::string ohne_Fuellzeichen(const std::string& text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
}

// The fields the annual aggregation fills for the evaluation's own figures
// 181..188: 181 dry-weather days (count) and wet days (sum), 182 and 183
// sums (total inflow, annual wastewater), 184 and 188 all, 185 the annual
// extraneous-water share, 186 the dry-weather inflow (its mean moved to the
// sum, the mean per dry-weather day), 187 the dry-weather inflow sum.
constexpr std::array<unsigned, 8> kEigeneFelder = {
    F_Summe | F_Anzahl,
    F_Summe,
    F_Summe,
    F_alle,
    F_Mittel,
    F_Max | F_Summe | F_Mittel | F_Anzahl | F_Ueberschreitungen,
    F_Summe,
    F_alle,
};

// Walks indices 1 to 189. Reserved indices are listed only for plants that are not pump stations,
// and never 189. The lookup at index - 181 expects every other reserved index to lie between 181
// and 188. An ordinary parameter is listed only if it has counted values; without a catalogue
// entry its name and unit are empty.
std::vector<Parameterangabe> Parameterliste(const Jahreslauf& l, const monat::PtStatRec& werte) {
    std::vector<Parameterangabe> liste;
    const auto& katalog = l.platz.anlage.katalog;
    for (int index = 1; index <= 189; ++index) {
        if (katalog::ist_reserviert(index)) {
            if (l.bericht.Pumpstation || index == 189)
                continue;
            // Index 185, the extraneous-water share, gets one decimal; the other own figures get
            // none.
            liste.push_back({index, jahr::Anzeigename(index, "Anz"), "", index == 185 ? 1 : 0,
                             kEigeneFelder[std::size_t(index - 181)]});
        } else if (werte[index].Anzahl > 0) {
            const auto* eintrag = katalog.eintrag_von(index);
            liste.push_back({index, eintrag ? ohne_Fuellzeichen(eintrag->Name) : "",
                             eintrag ? ohne_Fuellzeichen(eintrag->Einheit) : "",
                             katalog.parameter(index).Dezimalen,
                             // The weather key has no mean.
                             index == 1 ? F_alle & ~F_Mittel : F_alle});
        }
    }
    return liste;
}

// Min, Max, Summe and Mittel go through Wert, so missing values become null, while Anzahl and
// Ueberschreitungen are passed on as Feldwert returns them.
Json Parameter(const Parameterangabe& p, const monat::Parameterstatistik& s) {
    return Json()
        .feld("index", p.Index)
        .feld("name", p.Name)
        .feld("Min", Wert(Feldwert(p, s, F_Min)))
        .feld("Max", Wert(Feldwert(p, s, F_Max)))
        .feld("Summe", Wert(Feldwert(p, s, F_Summe)))
        .feld("Mittel", Wert(Feldwert(p, s, F_Mittel)))
        .feld("Anzahl", Feldwert(p, s, F_Anzahl))
        .feld("Ueberschreitungen", Feldwert(p, s, F_Ueberschreitungen));
}

// Fremdwasser, geschaetzt and Monatsprozent are indexed by the month number itself, while Monate
// is indexed from zero by m - 1. A negative wastewater value counts as missing, and a day below 1
// is given as null.
Json Monat(const Jahresbericht& b, int m) {
    const auto& fw = b.Fremdwasser[std::size_t(m)];
    const bool pumpe = b.Pumpstation;
    const double schmutzwasser = b.Monate[std::size_t(m - 1)].Schmutzwasser;
    const auto fremd = [&](double wert) { return pumpe ? std::nullopt : std::optional(wert); };
    return Json()
        .feld("monat", m)
        .feld("schmutzwasser",
              schmutzwasser < 0.0 || pumpe ? std::nullopt : std::optional(schmutzwasser))
        .feld("geschaetzt", b.geschaetzt[std::size_t(m)])
        .feld("fremdwasser_prozent", fremd(b.Monatsprozent[std::size_t(m)]))
        .feld("tag", fw.Tag >= 1 ? std::optional(fw.Tag) : std::nullopt)
        .feld("qmin_tw", fremd(fw.QminTW))
        .feld("nachtzufluss", fremd(fw.Nachtzufluss))
        .feld("fw_menge", fremd(fw.FWMenge))
        .feld("gezu_bei_min", fremd(fw.GesZuBeiMin));
}

// An index below 1 means the row has no parameter, and it is given as null.
Json Ablaufwert(const jahr::Ablaufwert& a) {
    return Json()
        .feld("name", a.Name)
        .feld("index", a.Index >= 1 ? std::optional(a.Index) : std::nullopt)
        .feld("mittel", a.Mittel)
        .feld("bescheid", a.Bescheid)
        .feld("ueb_bescheid", a.UebBescheid)
        .feld("erklaert", a.Erklaert)
        .feld("ueb_erklaert", a.UebErklaert)
        .feld("stufe", a.Stufe)
        .feld("wirkgrad", a.Wirkgrad);
}

} // namespace

Json Jahresbericht_als_Json(const Jahreslauf& l) {
    const Jahresbericht& b = l.bericht;
    const auto q = l.quellen();
    // werte is a copy, so setting index 186's mean changes only this output. For non-pump plants
    // that mean becomes the dry-weather inflow per day, or kFehlwert when there is none, which
    // Wert turns into null.
    const auto anzeige = jahr::Jahreswerte_anzeigen(b, l.texte.Gesamtzulauf_hochrechnen);
    auto werte = anzeige.Werte;
    if (!b.Pumpstation)
        werte[186].Mittel = anzeige.Tw_Zulauf_je_Tag.value_or(kFehlwert);

    Json::Liste monate, parameter, ablauf;
    for (int m = 1; m <= b.LetzterMonat; ++m)
        monate.push_back(Monat(b, m));
    for (const auto& p : Parameterliste(l, werte))
        parameter.push_back(Parameter(p, werte[p.Index]));
    // The block stands on the page only for a plant with effluent values.
    const bool block = !b.Pumpstation && l.texte.Ablaufwerte;
    if (block)
        for (const auto& a : jahr::Ablaufwerte(q))
            ablauf.push_back(Ablaufwert(a));

    // For a pump station the JSW value, its method and the extraneous-water share are given
    // without a value, while the keys remain.
    const auto klaerwerk = [&](Json wert) { return b.Pumpstation ? Json() : wert; };
    Json j;
    j.feld("anlage", l.Anlage)
        .feld("jahr", b.Jahr)
        .feld("letzter_monat", b.LetzterMonat)
        .feld("pumpstation", b.Pumpstation)
        .feld("jsw", klaerwerk(b.JSW))
        .feld("jsw_methode", klaerwerk(b.Einstellungen.Gleitendes_Minimum ? "gleitendes_minimum"
                                                                          : "trockenwetter"))
        .feld("fremdwasser_prozent", klaerwerk(b.Fremdwasser_Prozent))
        .feld("monate", std::move(monate))
        .feld("parameter", std::move(parameter))
        .feld("ablaufwerte", std::move(ablauf))
        .feld(
            "stufen",
            block
                ? Json().feld("SB_gesamt", b.Stufen.SB_gesamt).feld("NB_gesamt", b.Stufen.NB_gesamt)
                : Json());
    // The stage totals are filled only together with the effluent block; otherwise "stufen" has no
    // value.
    return j;
}

} // namespace tavona::cli
