// The entry of one value in the value field of the day view: the number as
// typed with "." or ",", deleting, the entry limits that refuse a value, the
// warning limits that only warn, and the row that comes next.

#include "diary/tageseingabe.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/zahlen.h"

#include <exception>

namespace tavona::tagebuch {
namespace {

std::string Grenzen(const char* anfang, double unten, double oben) {
    return std::string(anfang) + "\r\n    von " + Zahl_allgemein(unten) + " bis " +
           Zahl_allgemein(oben) + "  !";
}

// The first "." becomes ",": both read as decimal separator, and a second
// separator ("1.234,5", "1.234.5") makes the text no number.
std::optional<double> Eingabezahl(std::string text) {
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text[punkt] = ',';
    return Zahl_umwandeln(text);
}

} // namespace

Eingabefolge Tageseingabe::Eingabe(const std::string& text) {
    try {
        if (!Bearbeitung() || gesperrt_ || zeilen_.empty())
            return {};
        Aktivitaet();
        return berechnet(AktInd()) ? Berechneten_Wert_eingeben() : Wert_eingeben(text);
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! T_MesswertKeyPress");
        return {};
    }
}

Eingabefolge Tageseingabe::Berechneten_Wert_eingeben() {
    if (modus_ == Modus::Neueingabe) {
        zeile_ = naechste_Zeile(zeile_, true);
        return {Eingabefolge::Zeile_zeigen, zeile_};
    }
    u_.dialoge.meldung("Dieser Wert wird berechnet .\r\nKeine Eingabe erlaubt !");
    if (!u_.dialoge.frage("Eingabe weiterhin blockieren ?")) {
        u_.katalog.katalog.Formel_abschalten(AktInd());
        u_.dialoge.meldung("Formel wird erst nach Neustart oder Wechsel der Anlage wieder "
                           "aktiviert.");
    }
    return {};
}

Eingabefolge Tageseingabe::Wert_eingeben(const std::string& text) {
    if (!text.empty()) {
        const auto wert = Eingabezahl(text);
        if (!wert) {
            u_.dialoge.meldung("Ungültiger Wert !");
            return {};
        }
        geaendert_ = true;
        return Wert_uebernehmen(*wert, false);
    }
    if (modus_ == Modus::Neueingabe) {
        // An empty field in a new entry leaves the value missing and moves on.
        aktsatz_.setze(AktInd(), kFehlwert);
        Display_New();
        zeile_ = naechste_Zeile(zeile_, false);
        return {Eingabefolge::Zeile_zeigen, zeile_};
    }
    if (!u_.dialoge.frage("Wert wirklich löschen ?"))
        return {};
    geaendert_ = true;
    return Wert_uebernehmen(kFehlwert, true);
}

Eingabefolge Tageseingabe::Wert_uebernehmen(double wert, bool loeschen) {
    const int index = AktInd();
    const auto& k = u_.katalog.katalog;
    const auto& eintrag = *k.eintrag_von(index);
    if (!loeschen && !(wert >= eintrag.Eingabe_unten && wert <= eintrag.Eingabe_oben)) {
        u_.dialoge.meldung(Grenzen("Wert liegt nicht innerhalb der Grenzen", eintrag.Eingabe_unten,
                                   eintrag.Eingabe_oben));
        return {Eingabefolge::Zeile_zeigen, zeile_};
    }
    const auto& p = k.parameter(index);
    if (u_.Warnungen() && wert != kFehlwert && (wert < p.Warnung_unten || wert > p.Warnung_oben))
        u_.dialoge.warnung(
            Grenzen("Wert liegt außerhalb der Warngrenzen", p.Warnung_unten, p.Warnung_oben));
    aktsatz_.setze(index, wert);
    Display_New();
    if (modus_ == Modus::Aendern)
        return {Eingabefolge::Liste, zeile_};
    zeile_ = naechste_Zeile(zeile_, true);
    return {Eingabefolge::Zeile_zeigen, zeile_};
}

} // namespace tavona::tagebuch
