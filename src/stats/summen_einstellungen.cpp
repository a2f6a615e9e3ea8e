/*
 * Reads and sets the two cumulative frequency settings in the settings file. Reading passes each
 * stored value through its check, so an out-of-range value yields the default. Setting asks in an
 * input box prefilled with the current value, checks the answer and then writes both keys, the
 * other one re-read as it now stands.
 */
#include "stats/summen_einstellungen.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"

namespace tavona::statistik {
namespace {

constexpr const char* kTitel = "Summenhäufigkeit";

using Pruefung = tavona_ini::Geprueft (*)(long long);

// The typed value checked; cancelling keeps `jetzt`.
int erfragen(Dialoge& dialoge, const std::string& frage, int jetzt, long long vorgabe,
             Pruefung pruefen) {
    // The box is prefilled with the current value.
    const auto text = dialoge.eingabe(kTitel, frage, std::to_string(jetzt));
    // Cancelling returns the current value unchecked.
    if (!text)
        return jetzt;
    // Text that is no integer is replaced by the default before the check; the result is whatever
    // the check returns.
    const auto g = pruefen(Ganzzahl_umwandeln(*text).value_or(vorgabe));
    if (!g.meldung.empty())
        dialoge.meldung(g.meldung);
    return int(g.wert);
}

void schreiben(Einstellungsdatei& ini, int intervalle, int grenze) {
    ini.schreibe(tavona_ini::SummenIntervalle, intervalle);
    ini.schreibe(tavona_ini::SummenGrenze, grenze);
}

} // namespace

int Summenintervalle(Einstellungsdatei& ini) {
    return int(tavona_ini::SummenIntervalle_pruefen(ini.lies(tavona_ini::SummenIntervalle)).wert);
}

int Summengrenze(Einstellungsdatei& ini) {
    return int(tavona_ini::SummenGrenze_pruefen(ini.lies(tavona_ini::SummenGrenze)).wert);
}

int Intervalle_einstellen(Dialoge& dialoge, Einstellungsdatei& ini) {
    const int n =
        erfragen(dialoge, kFrageIntervalle, Summenintervalle(ini),
                 tavona_ini::SummenIntervalle.vorgabe, tavona_ini::SummenIntervalle_pruefen);
    // The percentage is re-read through its check, so an out-of-range stored value is written back
    // as the default.
    schreiben(ini, n, Summengrenze(ini));
    return n;
}

int Grenze_einstellen(Dialoge& dialoge, Einstellungsdatei& ini, const std::string& frage) {
    const int g = erfragen(dialoge, frage, Summengrenze(ini), tavona_ini::SummenGrenze.vorgabe,
                           tavona_ini::SummenGrenze_pruefen);
    schreiben(ini, Summenintervalle(ini), g);
    return g;
}

std::string Intervalle_Titel(int intervalle) {
    return "Anzahl der Intervalle = " + std::to_string(intervalle);
}

std::string Percentil_Titel(int grenze) {
    return "Percentil 1 = " + std::to_string(grenze) + " %";
}

std::string Grenze_Titel(int grenze) {
    return "2. obere Grenze = " + std::to_string(grenze) + " %";
}

} // namespace tavona::statistik
