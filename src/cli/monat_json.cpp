// The evaluation as one JSON object; the keys are listed in the README.

#include "catalogue/anlagenkatalog.h"
#include "cli/monatsausgabe.h"
#include "month/monat_auswerten.h"

namespace tavona::cli {
namespace {

std::optional<int> Tag(int tag, bool wert) {
    // Tag(12, true) gives 12; Tag(0, true) and Tag(12, false) give null. The day thus appears only
    // together with its value.
    return wert && tag >= 1 ? std::optional(tag) : std::nullopt;
}

Json Statistik(const Parameterangabe& p, const monat::Parameterstatistik& s) {
    // Min and Max are looked up once, so their day and month entries follow their presence.
    const auto min = Feldwert(p, s, F_Min), max = Feldwert(p, s, F_Max);
    return Json()
        .feld("index", p.Index)
        .feld("name", p.Name)
        .feld("einheit", p.Einheit)
        .feld("Min", min)
        .feld("MinTag", Tag(s.MinTag, min.has_value()))
        .feld("MinMonat", Tag(s.MinMonat, min.has_value()))
        .feld("Max", max)
        .feld("MaxTag", Tag(s.MaxTag, max.has_value()))
        .feld("MaxMonat", Tag(s.MaxMonat, max.has_value()))
        .feld("Summe", Feldwert(p, s, F_Summe))
        .feld("Mittel", Feldwert(p, s, F_Mittel))
        .feld("Anzahl", Feldwert(p, s, F_Anzahl))
        .feld("Ueberschreitungen", Feldwert(p, s, F_Ueberschreitungen));
}

Json Block_als_Json(const Block& b) {
    // A block with one unnamed figure becomes that bare value instead of an object.
    if (b.Zahlen.size() == 1 && b.Zahlen.front().Schluessel.empty())
        return b.Zahlen.front().Wert;
    // Starting from an empty object means a block without figures is written as {}, not null.
    Json objekt{Json::Objekt{}};
    for (const auto& z : b.Zahlen)
        objekt.feld(z.Schluessel, z.Wert);
    return objekt;
}

} // namespace

Json Monat_als_Json(const Monatsausgabe& a) {
    Json::Liste parameter;
    for (const auto& p : Parameterliste(a))
        parameter.push_back(Statistik(p, a.m.Statistik[p.Index]));
    Json j;
    j.feld("anlage", a.Anlage).feld("monat", a.Monat).feld("jahr", a.Jahr);
    j.feld("pumpstation", a.anlage.anlage.Pumpstation);
    const auto bloecke = Bloecke(a);
    const auto block = [&](const char* schluessel) -> Json {
        for (const auto& b : bloecke)
            if (b.Schluessel == schluessel)
                return Block_als_Json(b);
        // A block that is missing still keeps its key, with null as the value.
        return nullptr;
    };
    // Key order is anlage, monat, jahr, pumpstation, tage, parameter, then the five blocks in the
    // order listed.
    j.feld("tage", block("tage")).feld("parameter", std::move(parameter));
    for (const char* s : {"fremdwasser", "frachten", "einwohnerwerte", "auslastung", "stufen"})
        j.feld(s, block(s));
    return j;
}

} // namespace tavona::cli
