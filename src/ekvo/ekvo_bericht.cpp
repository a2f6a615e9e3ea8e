/*
 * Turns a year's day records into the figures of the self-monitoring report and lays them out as a
 * table. EKVO_auswerten runs the period statistics over 1 January to 31 December of the year,
 * derives the year values from the plant's role indices, then fills the two percentile limits of
 * every parameter. EKVO_Tabelle passes that result, the configuration and the head texts to
 * Tabellenbau. Tabellenbau writes sections 1 to 8 from top to bottom, and each section's first row
 * depends on how many lines the sections above it produced.
 */
#include "ekvo/ekvo_bericht.h"

#include "catalogue/anlagenkatalog.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"
#include "stats/summenhaeufigkeit.h"

#include <cmath>

namespace tavona::ekvo {
namespace {

using katalog::Rollengruppe;

// A role outside 1..kWertindizes comes back as 0, so callers can test a role with a plain truth
// check and index Statistik directly when it is nonzero.
int Rolle(const katalog::Anlagenkatalog& a, Rollengruppe g, int zeile) {
    const int index = a.rollen(g, zeile);
    return index >= 1 && index <= statistik::kWertindizes ? index : 0;
}

// Null for an index outside 1..kWertindizes, which Mittel and Summe turn into 0.0, as they do for
// a parameter with no values.
const monat::Parameterstatistik* Stat(const EKVO_Auswertung& a, int index) {
    return index >= 1 && index <= statistik::kWertindizes ? &a.Statistik.Statistik[index] : nullptr;
}
double Mittel(const EKVO_Auswertung& a, int index) {
    const auto* s = Stat(a, index);
    return s && s->Anzahl > 0 ? s->Mittel : 0.0;
}
double Summe(const EKVO_Auswertung& a, int index) {
    const auto* s = Stat(a, index);
    return s && s->Anzahl > 0 ? s->Summe : 0.0;
}

// A missing role or a parameter without values leaves the default, 0.0 or an empty optional; the
// ew values are set whenever FraZul1 is configured, to 0.0 if it has no values.
EKVO_Jahreswerte Jahreswerte(const statistik::Periodenstatistik& s,
                             const katalog::Anlagenkatalog& anlage) {
    EKVO_Jahreswerte w;
    w.tage = s.Tage;
    const int zulauf1 = Rolle(anlage, Rollengruppe::Zulauf, 1);
    const int zulauf2 = Rolle(anlage, Rollengruppe::Zulauf, 2);
    const int zulauf3 = Rolle(anlage, Rollengruppe::Zulauf, 3);
    const int frazul1 = Rolle(anlage, Rollengruppe::FraZul, 1);
    const auto stat = [&](int i) -> const monat::Parameterstatistik& { return s.Statistik[i]; };
    if (zulauf2 && stat(zulauf2).Anzahl > 0)
        w.max_zulauf = stat(zulauf2).Max;
    // Only days whose row-1 value truncates to 1 or 2 and whose Zulauf3 is no missing value count,
    // up to the shorter of the two rows. Three such days of 1000, 1200 and 1100 average 1100,
    // which over 365 days gives 401500.
    if (zulauf3) {
        const auto& wetter = s.Werte.zeile(1);
        const auto& zulauf = s.Werte.zeile(zulauf3);
        double summe = 0.0;
        int anzahl = 0;
        for (std::size_t t = 0; t < zulauf.size() && t < wetter.size(); ++t) {
            const double schluessel = std::trunc(wetter[t]);
            if (schluessel >= 1 && schluessel <= 2 && !ist_Fehlwert(zulauf[t])) {
                summe += zulauf[t];
                ++anzahl;
            }
        }
        if (anzahl > 0)
            w.tw_schmutzwasser = summe / anzahl * w.tage;
        w.jahreszulauf = stat(zulauf3).Anzahl > 0 ? stat(zulauf3).Summe : 0.0;
    }
    if (zulauf1 && stat(zulauf1).Anzahl > 0)
        w.min_zulaufmenge = stat(zulauf1).Mittel * 86.4 * w.tage;
    if (frazul1) {
        const bool werte = stat(frazul1).Anzahl > 0;
        // Both values scale by 1000 / 60, so a mean of 120 gives 2000.
        w.ew_mittel = werte ? stat(frazul1).Mittel * 1000 / 60 : 0.0;
        w.ew_max = werte ? stat(frazul1).Max * 1000 / 60 : 0.0;
    }
    return w;
}

// Grenze is stored because the column heads print it; each parameter's day row gives WertLimit,
// shown under "50-Perc.", and WertLimit2, shown under the Grenze head.
void Perzentile(statistik::Periodenstatistik& s, int intervalle, int grenze) {
    s.Grenze = grenze;
    for (int p = 1; p <= statistik::kWertindizes; ++p) {
        const auto t = statistik::Tabelle_berechnen(s.Werte.zeile(p), intervalle, grenze);
        s.WertLimit1[std::size_t(p)] = t.WertLimit;
        s.WertLimit2[std::size_t(p)] = t.WertLimit2;
    }
}

// False for text that is no whole number as well as for "0" or "-5".
bool ganze_Zahl_ueber_null(const std::string& text) {
    const auto n = Ganzzahl_umwandeln(text);
    return n && *n > 0;
}

std::string Einheit(const katalog::Anlagenkatalog& anlage, int index) {
    const auto* eintrag = anlage.katalog.eintrag_von(index);
    if (!eintrag)
        return "";
    std::string e = eintrag->Einheit;
    // Only trailing blanks go; an all-blank unit gives npos + 1 = 0, so the whole text is erased.
    e.erase(e.find_last_not_of(' ') + 1);
    return e;
}

// Holds references to the evaluation, configuration and plant catalogue, so it must not outlive
// them; EKVO_Tabelle builds one as a temporary.
class Tabellenbau {
public:
    Tabellenbau(const EKVO_Auswertung& a, const EKVO_Konfiguration& k,
                const katalog::Anlagenkatalog& anlage, char trenner)
        : a_(a), k_(k), anlage_(anlage), trenner_(trenner), t_(kTabellenzeilen, kTabellenspalten) {}

    // Call once, since the table is moved out at the end. Each variable section returns its line
    // count, which sets the next title row: with three lines in 5.1 (rows 23..25), r52 is 26 and
    // 5.2's title lands on 27. Sections 5.3 and 6 follow after one blank row, 7 and 8 after two.
    austausch::Tabelle fertig(const EKVO_Kopf& kopf) {
        Kopf(kopf);
        Menge();
        const int k1 = Messwerte(20, "5.1 Zulauf Anlage", 1);
        const int r52 = 19 + k1 + 4;
        const int k2 = Messwerte(r52 + 1, "5.2 Ablauf Anlage", 13);
        const int r53 = r52 + k2 + 5;
        Frachten(r53);
        const int r6 = r53 + 7;
        const int k6 = Betrieb(r6);
        const int r7 = r6 + k6 + 4;
        const int k7 = Zusatzstoffe(r7);
        Abfaelle(r7 + k7 + 5);
        return std::move(t_);
    }

private:
    // Rows at or beyond kTabellenzeilen are dropped without notice, so a long configuration loses
    // its last lines instead of failing.
    void setzen(int zeile, int spalte, std::string text) {
        if (zeile < kTabellenzeilen)
            t_.zelle(zeile, spalte) = std::move(text);
    }
    std::string zahl(double wert, int dezimalen) const {
        return Zahl_formatieren(wert, dezimalen, trenner_);
    }

    // Qmax and Einwohner appear only as whole numbers above 0; an empty ew optional prints as 0.
    void Kopf(const EKVO_Kopf& kopf) {
        setzen(0, 0, "Eigenkontrollbericht (gem. Anhang 3 EKVO)");
        setzen(1, 0, "Berichtsjahr " + std::to_string(a_.Jahr));
        setzen(2, 0, "Abwasserbehandlungsanlage : " + kopf.Teilanlage);
        setzen(3, 0, "Betreiber der Anlage : " + kopf.Klaerwerk);
        setzen(4, 0, "Abgabe-Nr. " + kopf.Abgabenummer);
        setzen(6, 0, "1.  Ausbaugröße und Belastung");
        setzen(7, 2, "Qmax(l/s)");
        setzen(7, 3, "EW");
        setzen(8, 0, "1.1 Ausbaugröße (Genehmigung)");
        if (ganze_Zahl_ueber_null(kopf.Qmax))
            setzen(8, 2, kopf.Qmax);
        if (ganze_Zahl_ueber_null(kopf.Einwohner))
            setzen(8, 3, kopf.Einwohner);
        const auto& w = a_.Werte;
        setzen(9, 0, "1.2 Belastung (tatsächlich)  ");
        setzen(9, 2, zahl(w.max_zulauf, 0));
        setzen(9, 3, zahl(w.ew_mittel.value_or(0.0), 0) + " (Mit.)");
        setzen(9, 4, zahl(w.ew_max.value_or(0.0), 0) + " (Max.)");
    }

    void Menge() {
        const auto& w = a_.Werte;
        setzen(11, 0, "2.  Abwassermenge");
        setzen(12, 2, "Zulauf");
        setzen(12, 3, "Ablauf");
        setzen(13, 0, "2.1 Jahresabwassermenge");
        setzen(13, 1, "m³/a");
        setzen(13, 2, zahl(w.jahreszulauf, 0));
        setzen(14, 0, "2.2 Schmutzwassermenge (TW)");
        setzen(14, 1, "m³/a");
        // Row 2.2 stays empty when Jahreswerte counted no day or found no Zulauf3 role, while the
        // other rows print 0.
        if (w.tw_schmutzwasser)
            setzen(14, 3, zahl(*w.tw_schmutzwasser, 0));
        setzen(15, 0, "2.3 Mittl. min. Zulaufmenge");
        setzen(15, 1, "m³/a");
        setzen(15, 3, zahl(w.min_zulaufmenge, 0));
        setzen(18, 0, "5.  Schadstoffparameter im Zulauf/Ablauf");
    }

    // Two blocks of four columns, 3..6 for the first index and 7..10 for the second; with Grenze
    // 85 the last head of each block reads "85-Perc.".
    void Spaltenkopf(int zeile) {
        setzen(zeile, 2, "Analyse");
        setzen(zeile, 3, "2h-Probe/qual.SP");
        setzen(zeile, 7, "24h-Probe");
        const std::string perc = std::to_string(a_.Statistik.Grenze) + "-Perc.";
        for (int c : {3, 7}) {
            setzen(zeile + 1, c, " Anzahl ");
            setzen(zeile + 1, c + 1, " Mittel ");
            setzen(zeile + 1, c + 2, "50-Perc.");
            setzen(zeile + 1, c + 3, perc);
        }
    }

    // The mean prints as 0.0 for a parameter without values, whatever Mittel holds.
    void Kennzahlen(int zeile, int spalte, int index) {
        const auto& s = a_.Statistik.Statistik[index];
        setzen(zeile, spalte, zahl(s.Anzahl, 0));
        setzen(zeile, spalte + 1, zahl(s.Anzahl > 0 ? s.Mittel : 0.0, 1));
        setzen(zeile, spalte + 2, zahl(a_.Statistik.WertLimit1[std::size_t(index)], 2));
        setzen(zeile, spalte + 3, zahl(a_.Statistik.WertLimit2[std::size_t(index)], 2));
    }

    // The section title at `titel`, the column heads below it, then one line
    // per entry of `erster`..`erster` + 11 that names an index. Its lines.
    int Messwerte(int titel, const char* name, int erster) {
        setzen(titel, 0, name);
        Spaltenkopf(titel + 1);
        int k = 0;
        // 5.1 reads entries 1..12 and 5.2 entries 13..24; an entry with neither index above 0
        // takes no row, so later lines move up.
        for (int e = erster; e < erster + 12; ++e) {
            const int i1 = k_.index(Feld::Index, e);
            const int i2 = k_.index(Feld::Index2, e);
            if (i1 < 1 && i2 < 1)
                continue;
            // k is raised first, so the first line sits at titel + 3, below the title and the two
            // head rows.
            const int zeile = titel + 2 + ++k;
            setzen(zeile, 0, k_.text(Feld::Name, e));
            // The unit comes from the first index, or from the second when only that one is set.
            setzen(zeile, 1, Einheit(anlage_, i1 > 0 ? i1 : i2));
            setzen(zeile, 2, k_.text(Feld::Wahl, e));
            if (i1 > 0 && i1 <= statistik::kWertindizes)
                Kennzahlen(zeile, 3, i1);
            if (i2 > 0 && i2 <= statistik::kWertindizes)
                Kennzahlen(zeile, 7, i2);
        }
        return k;
    }

    void Frachten(int r53) {
        setzen(r53, 0, "5.3 Jahresfrachten Vorfluter");
        // zeilen maps each name to its FraAbl role row, so P-ges reads role 3 and N-ges role 4; a
        // missing role gives 0 through Mittel. The load is days times the day mean: 12.5 over 365
        // days gives 4562.5, shown without decimals.
        const char* namen[] = {"BSB5", "CSB", "N-ges", "P-ges"};
        const int zeilen[] = {1, 2, 4, 3};
        for (int i = 0; i < 4; ++i) {
            const int index = Rolle(anlage_, Rollengruppe::FraAbl, zeilen[i]);
            setzen(r53 + 2 + i, 0, namen[i]);
            setzen(r53 + 2 + i, 1, "kg/a");
            setzen(r53 + 2 + i, 2, zahl(a_.Werte.tage * Mittel(a_, index), 0));
        }
    }

    // Entries 49..54; the first line is at r6 + 2, leaving r6 + 1 empty. Each value is the year
    // sum, 0 for an index outside the statistics.
    int Betrieb(int r6) {
        setzen(r6, 0, "6. Betriebsmittel / Energieverbrauch");
        int k = 0;
        for (int e = 49; e <= 54; ++e) {
            const int i = k_.index(Feld::Index, e);
            if (i == 0)
                continue;
            const int zeile = r6 + 1 + ++k;
            setzen(zeile, 0, k_.text(Feld::Name, e));
            setzen(zeile, 1, Einheit(anlage_, i));
            setzen(zeile, 2, zahl(Summe(a_, i), 1));
        }
        return k;
    }

    // Entries 61..65; the first index's sum goes to column 2, the second's to column 3.
    int Zusatzstoffe(int r7) {
        setzen(r7, 0, "7. Zusatzstoffe zur Abwasser- und Schlammbehandlung ");
        setzen(r7 + 1, 2, "zur weitergeh.");
        setzen(r7 + 1, 3, "zur Klärschl.");
        setzen(r7 + 2, 2, "Abwasserbehan.");
        setzen(r7 + 2, 3, "entwässerung");
        int k = 0;
        for (int e = 61; e <= 65; ++e) {
            const int i1 = k_.index(Feld::Index, e);
            const int i2 = k_.index(Feld::Index2, e);
            if (i1 < 1 && i2 < 1)
                continue;
            const int zeile = r7 + 2 + ++k;
            setzen(zeile, 0, k_.text(Feld::Name, e));
            setzen(zeile, 1, Einheit(anlage_, i1 > 0 ? i1 : i2));
            if (i1 > 0)
                setzen(zeile, 2, zahl(Summe(a_, i1), 1));
            if (i2 > 0)
                setzen(zeile, 3, zahl(Summe(a_, i2), 1));
        }
        return k;
    }

    // Entries 71..82; the three indices fill columns 2 to 4 under m³/a, t/a and % TS, and the Wahl
    // text in column 1 is the disposal route.
    void Abfaelle(int r8) {
        setzen(r8, 0, "8. Abfälle und deren Behandlung / Verwertung / Beseitigung ");
        setzen(r8 + 1, 1, "Entsorgung");
        setzen(r8 + 1, 2, "m³/a");
        setzen(r8 + 1, 3, "t/a");
        setzen(r8 + 1, 4, "% TS");
        int k = 0;
        for (int e = 71; e <= 82; ++e) {
            const int indizes[] = {k_.index(Feld::Index, e), k_.index(Feld::Index2, e),
                                   k_.index(Feld::Index3, e)};
            if (indizes[0] < 1 && indizes[1] < 1 && indizes[2] < 1)
                continue;
            const int zeile = r8 + 1 + ++k;
            setzen(zeile, 0, k_.text(Feld::Name, e));
            setzen(zeile, 1, k_.text(Feld::Wahl, e));
            for (int j = 0; j < 3; ++j)
                if (indizes[j] > 0)
                    setzen(zeile, 2 + j, zahl(Summe(a_, indizes[j]), 1));
        }
    }

    const EKVO_Auswertung& a_;
    const EKVO_Konfiguration& k_;
    const katalog::Anlagenkatalog& anlage_;
    char trenner_;
    austausch::Tabelle t_;
};

} // namespace

// Every parameter but element 0 is selected. An invalid statistics result ends with nullopt;
// otherwise Jahreswerte reads the statistics before Perzentile adds the limits.
std::optional<EKVO_Auswertung> EKVO_auswerten(const std::filesystem::path& datei, int jahr,
                                              const katalog::Anlagenkatalog& anlage, int intervalle,
                                              int grenze, Dialoge& dialoge, Protokoll& protokoll) {
    statistik::Parameterwahl alle;
    alle.fill(true);
    alle[0] = false;
    EKVO_Auswertung a;
    a.Jahr = jahr;
    a.Statistik = statistik::Statistik_berechnen(
        datei, statistik::Zeitraum{Datum{jahr, 1, 1}, Datum{jahr, 12, 31}}, alle, dialoge,
        protokoll);
    if (!a.Statistik.gueltig)
        return std::nullopt;
    a.Werte = Jahreswerte(a.Statistik, anlage);
    Perzentile(a.Statistik, intervalle, grenze);
    return a;
}

austausch::Tabelle EKVO_Tabelle(const EKVO_Auswertung& a, const EKVO_Konfiguration& k,
                                const katalog::Anlagenkatalog& anlage, const EKVO_Kopf& kopf,
                                char trenner) {
    return Tabellenbau(a, k, anlage, trenner).fertig(kopf);
}

} // namespace tavona::ekvo
