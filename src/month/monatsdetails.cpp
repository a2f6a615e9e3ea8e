/*
 * Formats a month's day values and statistics into 8-character cells and draws one value page of
 * the monthly report on a canvas, either on paper or scaled for the screen. `Details_2` checks and
 * cuts the entry range. A `Wertseite` then draws, top to bottom, the paper heading, four heading
 * lines per parameter column, the day lines and the statistics rows. Cell texts come from
 * `Tageszelle` and `Statistikzelle`, which use the alias lists from `Aliaslisten_lesen` where a
 * parameter is flagged.
 */
#include "month/monatsdetails.h"

#include "catalogue/katalog.h"
#include "catalogue/textalias.h"
#include "catalogue/textbreite.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "month/monat_einlesen.h"
#include "month/parameterstatistik.h"
#include "report/leinwand.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <algorithm>
#include <cmath>

namespace tavona::monat {

using bericht::kDuenn;
using bericht::kFett;
using bericht::kKursiv;
using bericht::kUnterstrichen;

std::map<int, std::vector<std::string>> Aliaslisten_lesen(const katalog::Katalog& katalog,
                                                          const std::vector<Berichtseintrag>& liste,
                                                          const IniDatei& limits) {
    // Only parameters flagged as alias get a list, keyed by catalogue index; an index listed twice
    // is read again into the same key.
    std::map<int, std::vector<std::string>> alias;
    for (const auto& e : liste)
        if (katalog.parameter(e.Index).Alias)
            alias[e.Index] = katalog::Alias_lesen(limits, e.Index);
    return alias;
}

std::string Zentriert(const std::string& text, std::size_t breite, bool links) {
    const std::size_t n = katalog::Zeichenzahl(text);
    // Text as wide as the field or wider comes back unchanged, never cut.
    if (n >= breite)
        return text;
    const std::size_t frei = breite - n;
    // The odd space goes in front only with `links`: 5 characters in 8 give 2 spaces before and 1
    // after with it, and 1 before and 2 after without it.
    const std::size_t vorn = frei / 2 + (links ? frei % 2 : 0);
    return std::string(vorn, ' ') + text + std::string(frei - vorn, ' ');
}

namespace {

// Decimals that keep a number within 8 significant digits.
int Dezimalen_8(double wert, int dezimalen) {
    const double betrag = std::fabs(wert);
    // Values below 1, zero included, count one integer digit, which keeps zero away from log10.
    // 12345.678 has floor(4.09) + 1 = 5 digits, so at most 3 decimals; 1e9 has 10 digits and gets
    // 0.
    const int ganze = betrag < 1.0 ? 1 : int(std::floor(std::log10(betrag))) + 1;
    return std::clamp(8 - ganze, 0, dezimalen);
}

std::string Zahl(double wert, const katalog::Parameterdaten& p, char trenner, bool stellen8) {
    const int dezimalen = std::max(0, p.Dezimalen);
    return Zahl_formatieren(wert, stellen8 ? Dezimalen_8(wert, dezimalen) : dezimalen, trenner);
}

} // namespace

std::string Tageswert_text(double wert, const katalog::Parameterdaten& p,
                           const std::vector<std::string>* alias, char trenner, bool stellen8) {
    // Alias text is used only when the parameter is flagged and a non-empty list is at hand;
    // otherwise the value is printed as a number.
    if (p.Alias && alias && !alias->empty())
        return katalog::Alias_text(*alias, wert);
    return Zahl(wert, p, trenner, stellen8);
}

std::string Tageszelle(double wert, const katalog::Parameterdaten& p,
                       const std::vector<std::string>* alias, char trenner, bool stellen8) {
    if (ist_Fehlwert(wert))
        return kFehlwertzelle;
    // The odd pad space goes in front for an odd number of decimals unless the value is below
    // -9.9: with 1 decimal, 3.5 shifts but -12.5 does not.
    const bool links = p.Dezimalen % 2 == 1 && !(wert < -9.9);
    return Zentriert(Tageswert_text(wert, p, alias, trenner, stellen8), 8, links);
}

const char* Statistikname(int zeile) {
    static const char* const namen[kStatistikzeilen] = {"Minimum", "Maximum",    "Anzahl",
                                                        "Summe",   "Mittelwert", "Überschreit."};
    // A row outside the table is clamped to the first or last name instead of reading past the
    // array.
    return namen[std::clamp(zeile, 0, kStatistikzeilen - 1)];
}

std::string Statistikzelle(int zeile, const Parameterstatistik& s, const katalog::Parameterdaten& p,
                           std::uint8_t optionen, char trenner, bool stellen8) {
    const auto zahl = [&](double wert) { return Zahl(wert, p, trenner, stellen8); };
    std::string text;
    // A row shows its value only when its option bit is set and the value is real: 99999 and
    // -99999 mark an unset minimum and maximum, a sum or mean of 0 or below stays blank, and so
    // does a count below 1.
    switch (zeile) {
    case 0:
        if (s.Min != 99999.0 && (optionen & kOptMinimum))
            text = zahl(s.Min);
        break;
    case 1:
        if (s.Max != -99999.0 && (optionen & kOptMaximum))
            text = zahl(s.Max);
        break;
    case 2:
        if (s.Anzahl >= 1 && (optionen & kOptAnzahl))
            text = std::to_string(s.Anzahl);
        break;
    case 3:
        if (s.Summe > 0 && (optionen & kOptSumme))
            text = zahl(s.Summe);
        break;
    case 4:
        if (s.Mittel > 0 && (optionen & kOptMittel))
            text = zahl(s.Mittel);
        break;
    case 5:
        if (s.Ueberschreitungen >= 1 && (optionen & kOptUeberschreitung))
            text = std::to_string(s.Ueberschreitungen);
        break;
    default:
        break;
    }
    // Every filled cell is centred with the odd space in front; counts are printed as integers
    // without the decimal separator.
    return text.empty() ? kLeereStatistik : Zentriert(text, 8, true);
}

namespace {

bool ist_Trockenwettertag(const Tagessatz& satz) {
    const double w = satz.wert(1);
    // A day value of parameter 1 from 1 up to, but not including, 3 marks the day; `Tageswert`
    // prints that day's values bold.
    return w >= 1.0 && w < 3.0;
}

bool ausserhalb_der_Warngrenzen(double wert, const katalog::Parameterdaten& p) {
    return wert > p.Warnung_oben || wert < p.Warnung_unten;
}

// One value page in progress: its positions on paper or, divided by the
// scale, on screen, and the line height of the canvas font.
class Wertseite {
public:
    // The line height is font size × 80 / 11, so 11 gives 80. Screen positions are paper positions
    // divided by `Skalierung` (600 at scale 2 gives 300). `datum_` adds an unscaled 140 to `tag_`,
    // which must stay declared before it for this initializer to see its value.
    Wertseite(bericht::Leinwand& l, const Monatsdetails_Inhalt& i, const Wertseitenlayout& a)
        : l_(l), i_(i), a_(a), h_(l.Schriftgroesse() * 80 / 11), oben_(a.Papier ? -200 : -100),
          tag_(pos(100)), datum_(tag_ + 140), stat_(pos(280)), spalte0_(pos(600)),
          schritt_(a.Papier ? 180 : pos(230)) {}

    void zeichnen(Seitenbereich b) {
        // Only a screen page that asks for it gets the white fill, which covers the whole paper in
        // tenths of a millimetre.
        if (!a_.Papier && a_.weiss)
            l_.Flaeche(0, 0, int(l_.Papierbreite_mm() * 10), int(l_.Papierhoehe_mm() * 10),
                       Farbe_aus_rgb(255, 255, 255));
        int zeile = 0;
        if (a_.Papier) {
            Kopf();
            zeile = 4;
        }
        for (int e = b.erster; e <= b.letzter; ++e)
            Spaltenkopf(e - b.erster, i_.liste[std::size_t(e - 1)].Index, zeile);
        // One blank line separates the four column-head lines from the days, and another separates
        // the days from the statistics.
        zeile += 4;
        if (a_.Tageswerte)
            zeile = Tage(b, zeile + 1);
        if (a_.Statistik)
            Statistik(b, zeile + 1);
    }

private:
    int pos(int wert) const { return a_.Papier ? wert : int(std::lround(wert / a_.Skalierung)); }
    int y(int zeile) const { return oben_ - zeile * h_; }
    int spalte(int i) const { return spalte0_ + schritt_ * i; }
    void text(int x, int zeile, const std::string& t, bool rechts, int stil, int hoehe = 0) {
        bericht::DC_Textausgabe(l_, x, y(zeile), t, hoehe > 0 ? hoehe : h_, rechts, 0, stil);
    }

    void Kopf() {
        text(1000, 0, "Monatsbericht für " + Monatsname(i_.monat) + " " + std::to_string(i_.jahr),
             false, kFett, h_ * 5 / 4);
        text(120, 2, i_.Anlagenzeile, false, kFett | kKursiv);
        std::string seite = "Seite " + std::to_string(a_.Seite);
        if (a_.Seiten >= 2)
            seite += " von " + std::to_string(a_.Seiten);
        text(2800, 2, seite, true, 0);
    }

    void Spaltenkopf(int i, int index, int zeile) {
        const auto* e = i_.katalog.eintrag_von(index);
        // A parameter without a catalogue entry keeps its column but gets no head; its day values
        // are still drawn.
        if (!e)
            return;
        const auto kopf = [](const std::string& t) {
            return Zentriert(bericht::ohne_Randleer(t), 8, false);
        };
        text(spalte(i), zeile, kopf(e->Kopftexte[2]), true, 0);
        text(spalte(i), zeile + 1, kopf(e->Kopftexte[0]), true, kFett);
        text(spalte(i), zeile + 2, kopf(e->Kopftexte[1]), true, kFett);
        text(spalte(i), zeile + 3, kopf(e->Einheit), true, kFett);
    }

    // Returns the line below the last day.
    int Tage(Seitenbereich b, int zeile) {
        const int tage = Tage_im_Monat(i_.monat, i_.jahr);
        for (int d = 1; d <= tage; ++d, ++zeile) {
            const double datum = Datum_kodieren(i_.jahr, i_.monat, d);
            // The weekday numbered 2 is bold, except on the 1st of the month.
            const int stil = d > 1 && Wochentag(datum) == 2 ? kFett : 0;
            text(tag_, zeile, Wochentag_kurz(datum) + ",", true, stil);
            text(datum_, zeile, std::to_string(d) + "." + std::to_string(i_.monat), true, stil);
            const Tagessatz& satz = i_.tage.tag(d);
            for (int e = b.erster; e <= b.letzter; ++e)
                Tageswert(e - b.erster, i_.liste[std::size_t(e - 1)].Index, satz, zeile);
        }
        return zeile;
    }

    void Tageswert(int i, int index, const Tagessatz& satz, int zeile) {
        const auto& p = i_.katalog.parameter(index);
        const double wert = satz.wert(index);
        int stil = kDuenn;
        // A missing value stays thin and is never underlined. Otherwise bold marks a day that
        // `ist_Trockenwettertag` accepts, and underline marks a value outside the warning limits
        // when the parameter reports exceedances.
        if (!ist_Fehlwert(wert)) {
            const auto* e = i_.katalog.eintrag_von(index);
            const bool markieren = e && (e->Berichtsoptionen & kOptUeberschreitung) &&
                                   ausserhalb_der_Warngrenzen(wert, p);
            stil = (ist_Trockenwettertag(satz) ? kFett : kDuenn) | (markieren ? kUnterstrichen : 0);
        }
        const auto alias = i_.Alias.find(index);
        text(spalte(i), zeile,
             Tageszelle(wert, p, alias == i_.Alias.end() ? nullptr : &alias->second,
                        i_.Dezimaltrenner, false),
             true, stil);
    }

    void Statistik(Seitenbereich b, int zeile) {
        for (int r = 0; r < kStatistikzeilen; ++r, ++zeile) {
            text(stat_, zeile, Statistikname(r), true, kFett);
            for (int e = b.erster; e <= b.letzter; ++e) {
                const int index = i_.liste[std::size_t(e - 1)].Index;
                const auto* eintrag = i_.katalog.eintrag_von(index);
                text(spalte(e - b.erster), zeile,
                     Statistikzelle(r, i_.statistik[index], i_.katalog.parameter(index),
                                    eintrag ? eintrag->Berichtsoptionen : 0, i_.Dezimaltrenner,
                                    false),
                     true, kDuenn);
            }
        }
    }

    bericht::Leinwand& l_;
    const Monatsdetails_Inhalt& i_;
    const Wertseitenlayout& a_;
    int h_, oben_, tag_, datum_, stat_, spalte0_, schritt_;
};

} // namespace

bool Details_2(bericht::Leinwand& leinwand, const Monatsdetails_Inhalt& inhalt,
               const Wertseitenlayout& layout, Seitenbereich bereich,
               const std::function<void(const std::string&)>& fehler) {
    const int n = int(inhalt.liste.size());
    // With an empty list every first entry fails; the message goes out only when a callback is
    // given.
    if (bereich.erster < 1 || bereich.erster > n) {
        if (fehler)
            fehler("Monatsbericht : Fehler 1 !");
        return false;
    }
    // Only the end is cut: with 12 entries, {11, 20} draws entries 11 to 12.
    bereich.letzter = std::min(bereich.letzter, n);
    Wertseite(leinwand, inhalt, layout).zeichnen(bereich);
    return true;
}

} // namespace tavona::monat
