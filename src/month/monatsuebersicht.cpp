/*
 * Fills and draws the monthly overview page. `Uebersicht_fuellen` collects the content from the
 * session, LIMITS.INI, the server ini, the TAVONA.INI layout and the run. `Monats_Uebersicht`
 * hands that content to `Uebersichtszeichner`, which lays out from top to bottom: the title, the
 * head (paper only), the dry-weather lines, population and utilisation, the additional parameters,
 * the text lines, the load and measurement blocks, and the signatures (paper only). A running line
 * counter `zeile_` is advanced by each section, so the order of the calls fixes the vertical
 * positions. Single lines are switched on by the numbered report options through `Schalter`.
 */
#include "month/monatsuebersicht.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "month/einstellungen_berichtslauf.h"
#include "month/monat_auswerten.h"
#include "month/monatsdetails.h"
#include "month/rollenindex.h"
#include "report/leinwand.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <algorithm>
#include <cmath>

namespace tavona::monat {

using bericht::kFett;
using bericht::kKursiv;
using bericht::kUnterstrichen;
using katalog::Rollengruppe;

Uebersichtslayout Uebersichtslayout_lesen(Einstellungsdatei& ini) {
    const auto lies = [&](const GanzSchluessel& k) {
        const long long wert = ini.lese_ganzzahl(k.sektion, k.name, k.vorgabe);
        ini.schreibe(k, wert);
        return int(wert);
    };
    Uebersichtslayout l;
    l.T_Abstand_2 = lies(tavona_ini::T_Abstand_2);
    l.T_LinkerRand_1 = lies(tavona_ini::T_LinkerRand_1);
    l.T_LinkerRand_2 = lies(tavona_ini::T_LinkerRand_2);
    l.D_LinkerRand_KA = lies(tavona_ini::D_LinkerRand_KA);
    l.D_Abstand_2 = lies(tavona_ini::D_Abstand_2);
    l.D_LinkerRand_1 = lies(tavona_ini::D_LinkerRand_1);
    l.D_LinkerRand_2 = lies(tavona_ini::D_LinkerRand_2);
    return l;
}

// If `Landkreis_lesen` returns an empty text, only the bare prefix remains and the district part
// is dropped. A district "X" gives " / Landkreis X".
std::string Monats_Anlagenzeile(const IniDatei& server_ini, const IniDatei& limits_ini) {
    const std::string kreis = " / Landkreis " + server_ini::Landkreis_lesen(server_ini);
    const std::string landkreis = kreis == " / Landkreis " ? "" : kreis;
    const auto& t = limits_ini::Teilanlage;
    const std::string teilanlage = limits_ini.lese_text(t.sektion, t.name, t.vorgabe);
    const auto& p = limits_ini::Pumpstation;
    // The installation's label names its treatment plant; a pump station is
    // named by its own sub-plant name.
    if (limits_ini.lese_bool(p.sektion, p.name, p.vorgabe)) {
        // A pump station without a sub-plant name falls back to the plant name stored under the
        // server ini's `Klaerwerk` key.
        const auto& k = server_ini::Klaerwerk;
        return "Pumpwerk " +
               (teilanlage.empty() ? server_ini.lese_text(k.sektion, k.name, k.vorgabe)
                                   : teilanlage) +
               landkreis;
    }
    return server_ini::Klaerwerk_Bezeichnung(server_ini) + landkreis +
           " -- Teilanlage : " + teilanlage;
}

Uebersichtsinhalt Uebersicht_fuellen(const Sitzung& sitzung, const Einstellungsdatei& limits_ini,
                                     const IniDatei& server_ini, Einstellungsdatei& tavona_ini,
                                     const katalog::Anlagenkatalog& anlage,
                                     const Berichtslauf& lauf, const Monatsauswertung& m,
                                     int seiten) {
    // When `Monat_Opt_laden` yields nothing, the list is empty and no additional parameters are
    // drawn. Each stored line is split by `Zusatzzeile_zerlegen`.
    Uebersichtsinhalt u{m, anlage, Monatsberichtoptionen_lesen(limits_ini)};
    for (const auto& zeile :
         Monat_Opt_laden(sitzung.Programmverzeichnis).value_or(std::vector<std::string>{}))
        u.zusatz.push_back(Zusatzzeile_zerlegen(zeile));
    u.monat = lauf.Monat;
    u.jahr = lauf.Jahr;
    u.Dezimaltrenner = sitzung.Dezimaltrenner;
    u.hochgerechnet = lauf.Gesamtzulauf_hochrechnen;
    u.Anlagenzeile = Monats_Anlagenzeile(server_ini, limits_ini);
    const auto text = [&](const TextSchluessel& k) {
        return limits_ini.lese_text(k.sektion, k.name, k.vorgabe);
    };
    u.Abgabenummer = text(limits_ini::Abgabenummer);
    u.Einwohner = anlage.anlage.Einwohner;
    // Reading the layout writes its keys back, which is why `tavona_ini` is taken non-const.
    u.layout = Uebersichtslayout_lesen(tavona_ini);
    u.Ort = text(limits_ini::Ort);
    u.unterzeichner = server_ini::Unterzeichner_lesen(server_ini);
    u.Seiten = seiten;
    return u;
}

std::optional<double> Schaetzwert_TW_Zulauf(const Monatsauswertung& m, bool cb5) {
    const Monatsergebnis& e = m.Ergebnis;
    if (!cb5 || e.TW_Tage <= 0 || e.TW_Zulauf3_Anzahl <= 3)
        return std::nullopt;
    // `std::round` rounds halves away from zero: 1234.5 becomes 1235.
    return std::round(e.Tages_TW_Mittel);
}

namespace {

// The option number `n` is looked up in `kBerichtsoptionen`, and its position there selects the
// matching `CB` flag. A number that is not in that list reads as switched off.
bool Schalter(const Monatsberichtoptionen& o, int n) {
    const auto it = std::find(kBerichtsoptionen.begin(), kBerichtsoptionen.end(), n);
    return it != kBerichtsoptionen.end() && o.CB[std::size_t(it - kBerichtsoptionen.begin())];
}

// Only 0 and 2 have a suffix of their own. Any other value, 1 included, gives " (TW/o.A.)".
const char* Mittelwort(int rg14) {
    switch (rg14) {
    case 0:
        return " (nur TW)";
    case 2:
        return " (TW u.A.)";
    default:
        return " (TW/o.A.)";
    }
}

// A row of the measurement block: its label and the role it shows.
struct Messzeile {
    const char* label;
    Rollengruppe gruppe;
    int zeile;
};

class Uebersichtszeichner {
public:
    Uebersichtszeichner(bericht::Leinwand& l, const Uebersichtsinhalt& i, bool papier)
        : l_(l), i_(i), e_(i.auswertung.Ergebnis), papier_(papier), h_(l.Schriftgroesse() * 8),
          schrift_(papier ? h_ : h_ * 5 / 8), oben_(papier ? -200 : -100),
          L_(papier ? i.layout.D_LinkerRand_1 : i.layout.T_LinkerRand_1),
          B_(papier ? i.layout.D_LinkerRand_2 : i.layout.T_LinkerRand_2),
          S_(papier ? i.layout.D_Abstand_2 : i.layout.T_Abstand_2), tw_(e_.TW_Tage > 0),
          geschaetzt_(!tw_ && e_.Monatsschmutzwasser >= 0.0) {}

    void zeichnen() {
        // The white fill covers the sheet in 0.1 mm units (mm × 10). It is drawn first so that the
        // text lies on top, and only on screen.
        if (!papier_ && i_.weiss)
            l_.Flaeche(0, 0, int(l_.Papierbreite_mm() * 10), int(l_.Papierhoehe_mm() * 10),
                       Farbe_aus_rgb(255, 255, 255));
        text(1000, 0, "Monatsübersicht für " + Monatsname(i_.monat) + " " + std::to_string(i_.jahr),
             false, kFett, schrift_ * 5 / 4);
        zeile_ = 2;
        if (papier_)
            Kopf();
        Trockenwetter();
        Einwohner_und_Auslastung();
        Zusatzparameter();
        Zusatztexte();
        // The blocks start one line below the last section line. Their returned last line places
        // the signatures three lines further down.
        const int ende = Bloecke(zeile_ + 1);
        if (papier_)
            Unterschriften(ende + 3);
    }

private:
    std::string zahl(double wert, int dezimalen) const {
        return Zahl_formatieren(wert, dezimalen, i_.Dezimaltrenner);
    }
    std::string datum(int tag) const {
        return std::to_string(tag) + "." + std::to_string(i_.monat) + "." + std::to_string(i_.jahr);
    }
    int y(int zeile) const { return oben_ - zeile * h_; }
    void text(int x, int zeile, const std::string& t, bool rechts, int stil, int hoehe = 0) {
        bericht::DC_Textausgabe(l_, x, y(zeile), t, hoehe > 0 ? hoehe : schrift_, rechts, 0, stil);
    }
    // Label right-aligned at `x`, value left-aligned just after it.
    void Paar(int x, int zeile, const std::string& label, const std::string& wert) {
        text(x, zeile, label, true, 0);
        text(x + 50, zeile, wert, false, 0);
    }
    void Zeile(const std::string& label, const std::string& wert) {
        Paar(L_, zeile_++, label, wert);
    }
    bool cb(int n) const { return Schalter(i_.optionen, n); }

    void Kopf() {
        const int x = i_.layout.D_LinkerRand_KA;
        text(x, 2, i_.Anlagenzeile, false, kKursiv);
        text(x, 3, "Abgabe-Nr. " + i_.Abgabenummer, false, kKursiv);
        text(x, 4, "Angeschlossene Einwohner ca. " + std::to_string(i_.Einwohner), false, kKursiv);
        zeile_ = 6;
    }

    void Trockenwetter() {
        const std::string nicht = "Nicht vorhanden";
        // With neither real dry-weather days nor an estimate, the mean and the wastewater lines
        // show "Nicht vorhanden".
        const bool weder = !tw_ && !geschaetzt_;
        if (cb(1))
            Zeile("TW-Tage :", std::to_string(e_.TW_Tage));
        if (cb(2))
            Zeile("Tages-TW-Mittel :", weder ? nicht
                                             : zahl(e_.Tages_TW_Mittel, 1) + " m³/d" +
                                                   (!tw_ && !cb(61) ? "  (geschätzt)" : ""));
        // The hourly maximum is multiplied by 3.6, as from l/s to m³/h. It is drawn only when its
        // day is known (at least 1).
        if (cb(3) && tw_ && e_.Tag_TW_Max_Zulauf2 >= 1)
            Zeile("Max. Trockenwetterzul.[h] :",
                  zahl(e_.TW_Max_Zulauf2 * 3.6, 1) + " m³/h  am " + datum(e_.Tag_TW_Max_Zulauf2));
        if (cb(3) && tw_)
            Zeile("Max. Trockenwetterzulauf :",
                  zahl(e_.TW_Max_Zulauf3, 1) + " m³/d  am " + datum(e_.Tag_TW_Max_Zulauf3));
        if (cb(4))
            Zeile("Gesamtzulauf :", Gesamtzulauf());
        // The number of dry-weather inflows times the daily dry-weather mean, printed without
        // decimals: 12 × 850.4 = 10204.8.
        const std::string tw_summe = zahl(e_.TW_Zulauf3_Anzahl * e_.Tages_TW_Mittel, 0) + " m³";
        if (cb(5)) {
            // With options 5 and 9, the sum is drawn to the right on the same line before `Zeile`
            // advances (offset 750 on paper, 1100 on screen). Without option 5, it gets its own
            // line, and this is also shown for an estimated month.
            if (cb(9) && tw_)
                Paar(L_ + (papier_ ? 750 : 1100), zeile_, "|  Summe Zulauf TW-Tage :", tw_summe);
            Zeile("Monatsschmutzwasserzul. :",
                  weder ? nicht
                        : zahl(e_.Monatsschmutzwasser, 0) + " m³" +
                              (geschaetzt_ && !cb(61) ? "  (geschätzt)" : ""));
        } else if (cb(9) && (tw_ || geschaetzt_)) {
            Zeile("Summe Zulauf TW-Tage :", tw_summe);
        }
        if (cb(6))
            Zeile("Fremdwasserzufluß :", weder && !cb(61) ? nicht : Fremdwasser());
    }

    std::string Gesamtzulauf() const {
        // Without the inflow role 3 there is no total inflow to report.
        if (Rollenindex(i_.anlage.rollen, Rollengruppe::Zulauf, 3) == 0)
            return "Nicht vorhanden";
        std::string t = zahl(e_.Gesamtzulauf, 0) + " m³";
        const int d = i_.auswertung.Statistik[182].Anzahl;
        // The note appears only when the run extrapolated and fewer days were counted than were
        // classified: 25 of 31 gives "(hochgerechnet aus 25 Tagen)".
        if (i_.hochgerechnet && d > 0 && d < e_.klassifizierte_Tage)
            t += " (hochgerechnet aus " + std::to_string(d) + " Tagen)";
        return t;
    }

    std::string Fremdwasser() const {
        std::string t = zahl(e_.Fremdwasseranteil, 1) + " % bei " + zahl(e_.Nachtzufluss, 2) +
                        " l/s Nachtzufluß (EW+Ind.)";
        // A decisive day (at least 1) or option 61 gives the measured minimum with its date.
        // Otherwise the estimated minimum and the inflow at that minimum are shown.
        if (e_.Tag_entscheidend >= 1 || cb(61))
            return t + " u. min. TW-Zulauf " + zahl(e_.Min_TW_Zulauf, 2) + " l/s am " +
                   datum(e_.Tag_entscheidend);
        return t + " (geschätztes Min. : " + zahl(e_.Min_TW_Zulauf, 2) + " l/s  | " +
               zahl(e_.GeZuBeiMin, 1) + " m³/d)";
    }

    void Einwohner_und_Auslastung() {
        const auto& f = i_.auswertung.Frachten;
        if (cb(7))
            Zeile("Einwohnerwerte :", zahl(f.Einwohnerwerte, 0) + " EW" +
                                          (f.BSB_Fracht == 0.0 ? "   (Keine BSB-Fracht !)" : ""));
        if (cb(8))
            Zeile("Auslastung :", zahl(f.Auslastung, 1) + " %  (Ausbaugröße=" +
                                      std::to_string(i_.anlage.anlage.Ausbaugroesse) + ")");
    }

    void Zusatzparameter() {
        for (const auto& z : i_.zusatz) {
            // The first entry with an index outside 1..kSlotzahl ends the whole loop, after a
            // report through `Fehler` if one is set. Lines already drawn stay on the page.
            if (z.Index < 1 || z.Index > kSlotzahl) {
                if (i_.Fehler)
                    i_.Fehler("Fehler bei Berechnung mit Zusatzparametern !");
                return;
            }
            // The type picks from min, max, count, sum and mean, in that order; a missing type
            // means 1, the maximum. Type 4, for example, shows the mean, and a type outside the
            // known range shows the maximum.
            const int typ = z.Typ.value_or(1);
            const Parameterstatistik& s = i_.auswertung.Statistik[z.Index];
            const double werte[] = {s.Min, s.Max, double(s.Anzahl), s.Summe, s.Mittel};
            const double wert = typ >= 0 && typ < kZusatztypen ? werte[typ] : s.Max;
            const auto* eintrag = i_.anlage.katalog.eintrag_von(z.Index);
            std::string name = z.Name;
            // Trailing blanks are cut. For an all-blank name, `npos` + 1 is 0, so the whole name
            // is erased.
            name.erase(name.find_last_not_of(' ') + 1);
            Zeile(name + " (" + Typwort(typ) + ") :",
                  zahl(wert, 2) + " " + (eintrag ? bericht::ohne_Randleer(eintrag->Einheit) : ""));
        }
    }

    void Zusatztexte() {
        for (const auto& t : i_.optionen.Textzusatz) {
            const std::string text_ = bericht::ohne_Randleer(t);
            // Blank text lines are skipped and use no line.
            if (!text_.empty())
                text(L_, zeile_++, text_, true, 0);
        }
    }

    // Returns the last line of the blocks.
    int Bloecke(int z0) {
        text(L_, z0, "Tagesfrachten", true, kFett | kUnterstrichen);
        text(B_, z0, "Messungen", true, kFett | kUnterstrichen);
        const char* koepfe[] = {"Max.", "Mittel", "Anz.", "SB", "NB"};
        // The five column heads stand `S_` apart to the right of `B_`, matching the columns that
        // `Zelle` fills.
        for (int j = 1; j <= 5; ++j)
            text(B_ + j * S_, z0, koepfe[j - 1], true, kFett);
        Frachtblock(z0);
        Messblock(z0);
        // Rows 16 to 20 hold the CSB loads, so the blocks end 20 lines down with option 15 and 15
        // lines down without it.
        return z0 + (cb(15) ? 20 : 15);
    }

    void Fracht(int zeile, const std::string& label, double wert, int dezimalen) {
        Paar(L_, zeile, label, zahl(wert, dezimalen) + " kg/d");
    }
    void Abbau(int zeile, const std::string& label, double wert) {
        // A negative removal value is shown as the empty-statistics mark instead of a percentage.
        Paar(L_, zeile, label, wert < 0.0 ? kLeereStatistik : zahl(wert, 1) + " %");
    }

    // The load arrays are read with index 0 for BSB, 1 for CSB, 2 for P and 3 for N. The groups
    // lie at z0+2, +7, +12 and +17, each followed by a blank line.
    void Frachtblock(int z0) {
        const auto& f = i_.auswertung.Frachten;
        Fracht(z0 + 2, "BSB Zulauf :", f.BSB_Fracht, 0);
        Fracht(z0 + 3, "BSB Zul. Biologie :", f.FraZulBio[0], 0);
        Fracht(z0 + 4, "BSB Abl.Vorfluter :", f.FraAbl[0], 1);
        if (cb(11))
            Abbau(z0 + 5, "BSB Abbauleistung :", f.Abbau[0]);
        Fracht(z0 + 7, "P-Ges Zulauf :", f.FraZul[2], 1);
        Fracht(z0 + 8, "P-ges Zul. Biol. :", f.FraZulBio[2], 1);
        Fracht(z0 + 9, "P-ges Abl.Vorfluter :", f.FraAbl[2], 1);
        if (cb(12))
            Abbau(z0 + 10, "P-ges Abbauleistung :", f.Abbau[2]);
        Fracht(z0 + 12, "N-Ges Zulauf :", f.FraZul[3], 1);
        Fracht(z0 + 13, "N-ges Zul. Biol. :", f.FraZulBio[3], 1);
        Fracht(z0 + 14, "N-ges Abl. Vorfluter :", f.FraAbl[3], 1);
        if (cb(13))
            Abbau(z0 + 15, "N-ges Abbauleistung :", f.Abbau[3]);
        if (cb(15)) {
            Fracht(z0 + 17, "CSB Zulauf :", f.FraZul[1], 1);
            Fracht(z0 + 18, "CSB Zul.Biol.:", f.FraZulBio[1], 1);
            Fracht(z0 + 19, "CSB Ablauf :", f.FraAbl[1], 1);
            Abbau(z0 + 20, "CSB Abbauleistung :", f.Abbau[1]);
        }
    }

    void Zelle(int zeile, int spalte, const std::string& t) {
        // Each cell is centred to 9 characters and right-aligned at its column.
        text(B_ + spalte * S_, zeile, Zentriert(t, 9, false), true, 0);
    }

    // Max, mean and count of the role, and the stage in column `stufenspalte`.
    void Messung(int zeile, const Messzeile& m, int stufenspalte = 0, double stufe = 0.0) {
        text(B_, zeile, m.label, true, 0);
        const int index = Rollenindex(i_.anlage.rollen, m.gruppe, m.zeile);
        // An unconfigured role shows "---" in max, mean, count and any stage column, so the row
        // keeps its shape.
        if (index == 0) {
            for (int j = 1; j <= 3; ++j)
                Zelle(zeile, j, "---");
            if (stufenspalte > 0)
                Zelle(zeile, stufenspalte, "---");
            return;
        }
        const Parameterstatistik& s = i_.auswertung.Statistik[index];
        // A maximum of 0 or less shows "---", and this includes the start value -99999 of a
        // parameter with no values.
        Zelle(zeile, 1, s.Max <= 0.0 ? "---" : zahl(s.Max, 1));
        Zelle(zeile, 2, zahl(s.Mittel, 1));
        Zelle(zeile, 3, std::to_string(s.Anzahl));
        if (stufenspalte > 0)
            Zelle(zeile, stufenspalte, zahl(stufe, 0));
    }

    Messzeile Zulaufzeile(int rgm, const char* bio, const char* zulauf, int rolle) const {
        // A flag of 1 in `RGM` for the row switches it to the biology-inflow role group and its
        // label.
        return i_.optionen.RGM[std::size_t(rgm - 1)] == 1
                   ? Messzeile{bio, Rollengruppe::MesZulBio, rolle}
                   : Messzeile{zulauf, Rollengruppe::MesZul, rolle};
    }

    void Messblock(int z0) {
        text(B_ + S_ * 3 / 2 - 120, z0 + 1, std::string("<mg/l>") + Mittelwort(i_.optionen.RG14),
             false, 0);
        Messung(z0 + 2, Zulaufzeile(1, "BSB Zul.Biologie :", "BSB Zulauf :", 1));
        Messung(z0 + 3, Zulaufzeile(2, "CSB Zul. Biologie :", "CSB Zulauf :", 2));
        Messung(z0 + 4, Zulaufzeile(3, "N-Ges Zul.Biol. :", "N-Ges Zulauf :", 7));
        Messung(z0 + 5, Zulaufzeile(4, "P-Ges Zul.Biol. :", "P-Ges Zulauf :", 6));
        text(B_ + S_ * 3 / 2, z0 + 6, "<mg/l>", true, 0);
        const auto& sb = e_.SB_Stufen;
        const auto& nb = e_.NB_Stufen;
        const auto abl = [](const char* label, int rolle) {
            return Messzeile{label, Rollengruppe::MesAbl, rolle};
        };
        // The secondary-treatment stages go into column 4 for BSB, CSB and NH4-N. The nutrient
        // stages go into column 5 for N-ges and P-ges. Their totals follow at z0+15.
        Messung(z0 + 7, abl("BSB Ablauf :", 1), 4, sb[0]);
        Messung(z0 + 8, abl("CSB Ablauf :", 2), 4, sb[1]);
        Messung(z0 + 9, abl("NH4-N Ablauf :", 3), 4, sb[2]);
        Messung(z0 + 10, abl("NO3-N Ablauf :", 4));
        Messung(z0 + 11, abl("NO2-N Ablauf :", 5));
        Messung(z0 + 12, abl("N-Ges Ablauf :", 7), 5, nb[0]);
        Messung(z0 + 13, abl("P-Ges Ablauf :", 6), 5, nb[1]);
        text(B_ + 600, z0 + 15, "Gesamtbedarfsstufen :", true, kFett);
        Zelle(z0 + 15, 4, zahl(sb[3], 0));
        Zelle(z0 + 15, 5, zahl(nb[2], 0));
    }

    void Unterschriften(int zeile) {
        const int x = i_.layout.D_LinkerRand_KA;
        text(x, zeile,
             "Die Unterzeichner bestätigen die Kenntnisnahme der maschinell erstellten "
             "Protokolle bis Seite " +
                 std::to_string(i_.Seiten) + ".",
             false, 0);
        const auto& u = i_.unterzeichner;
        const auto linie = [&](const std::string& name, const std::string& rolle) {
            return i_.Ort + ", den ___________, " + name + "  - " + rolle +
                   " : ______________________";
        };
        // The third line names the mayor when one is set; otherwise it names the third signer.
        text(x, zeile + 3, linie(u.namen[0], u.rollen[0]), false, 0);
        text(x, zeile + 5, linie(u.namen[1], u.rollen[1]), false, 0);
        text(x, zeile + 7,
             u.buergermeister.empty() ? linie(u.namen[2], u.rollen[2])
                                      : linie(u.buergermeister, "Bürgermeister"),
             false, 0);
    }

    bericht::Leinwand& l_;
    const Uebersichtsinhalt& i_;
    const Monatsergebnis& e_;
    bool papier_;
    // Line height, and the text height: on paper the text fills its line; on
    // screen the columns of the layout keys hold the labels only with a
    // smaller text, the screen font size being larger than the printer's.
    int h_, schrift_, oben_, L_, B_, S_;
    bool tw_, geschaetzt_;
    int zeile_ = 2;
};

} // namespace

void Monats_Uebersicht(bericht::Leinwand& leinwand, const Uebersichtsinhalt& inhalt, bool papier) {
    // The drawer is a temporary that holds references to the canvas and the content only for the
    // length of this call.
    Uebersichtszeichner(leinwand, inhalt, papier).zeichnen();
}

} // namespace tavona::monat
