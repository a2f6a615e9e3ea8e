/*
 * Turns period statistics into page lines and draws them on a canvas in 0.1 mm units.
 * `Statistikzeilen` copies names, units and decimals from the catalogue and the figures from the
 * statistics into one `Statistikzeile` per list entry. `Statistik_anzeigen` checks the page range
 * and lets `Blattzeichner` draw title, optional header, weather lines, column headers and the
 * lines, moving down one line height per row. `Seitenbereich` and `Seitenzahl` split the lines
 * into pages.
 */
#include "stats/statistikseite.h"

#include "catalogue/katalog.h"
#include "core/zahlen.h"
#include "report/leinwand.h"
#include "report/passend.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <algorithm>

namespace tavona::statistik {
namespace {

constexpr int kKursiv = 1;
constexpr int kFett = 8;
// The catalogue report option bit that makes the sum column shown.
constexpr std::uint8_t kOptSumme = 0x08;
constexpr const char* kSpaltenkopf[7] = {"Anz.", "Mit.", "Min.", "Max.", "Sum.", "P50", "P"};

std::string Datumstext(const Datum& d) {
    return std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr);
}

class Blattzeichner {
public:
    // Layout differs by target: paper starts at -200 with 150 per column, the screen at -100 with
    // 200 per column.
    Blattzeichner(bericht::Leinwand& l, const Statistikblatt& b)
        : l_(l), b_(b), H_(l.Schriftgroesse() * 8), y0_(b.Papier ? -200 : -100),
          schritt_(b.Papier ? 150 : 200) {}

    void zeichnen() {
        if (!b_.Papier && b_.weiss)
            l_.Flaeche(0, 0, int(l_.Papierbreite_mm() * 10), int(l_.Papierhoehe_mm() * 10),
                       Farbe_aus_rgb(255, 255, 255));
        text(500, Statistiktitel(b_.Statistik.Periode), 0, H_ * 5 / 4);
        zeile_ = 2;
        if (b_.Papier)
            Kopf();
        if (b_.Erster == 1 && b_.Wetter)
            Wetter();
        Spaltenkopf();
        int gruppe = -1;
        // `Letzter` is cut to the list; `Erster` was checked by `Statistik_anzeigen` before
        // drawing.
        const int letzter = std::min<int>(b_.Letzter, int(b_.Zeilen.size()));
        for (int e = b_.Erster; e <= letzter; ++e) {
            const auto& z = b_.Zeilen[std::size_t(e - 1)];
            // A group name line is written whenever the group changes, so lines of one group must
            // be adjacent in the list.
            if (z.Gruppe != gruppe) {
                text(120, z.Gruppenname, kFett);
                ++zeile_;
                gruppe = z.Gruppe;
            }
            Parameter(z);
            ++zeile_;
        }
    }

private:
    // Lines go downward: line n lies n line heights below `y0_`.
    int y() const { return y0_ - zeile_ * H_; }
    // Right edges of the value columns: on paper column 1 is at 950 and column 7 at 1850, on
    // screen at 1000 and 2200.
    int spalte(int c) const { return c * schritt_ + 800; }

    void text(int x, const std::string& t, int stil, int hoehe = 0, bool rechts = false) {
        bericht::DC_Textausgabe(l_, x, y(), t, hoehe > 0 ? hoehe : H_, rechts, 0, stil);
    }

    void Kopf() {
        text(120, b_.Anlagenzeile, kKursiv, H_ * 4 / 3);
        const std::string seite =
            "Seite " + std::to_string(b_.Seite) +
            (b_.Seiten > 1 ? " von " + std::to_string(b_.Seiten) : std::string());
        // The page text is right-aligned at 1900; "von N" appears only when there is more than one
        // page.
        text(1900, seite, kFett, 0, true);
        zeile_ += 2;
    }

    void Wetter() {
        text(120, "Wetter", kFett);
        ++zeile_;
        text(200, "Zahl der Tage mit Wetter 1..2 : " + std::to_string(b_.Statistik.TW_Tage), 0);
        ++zeile_;
        text(200, "Zahl der Tage mit Wetter 3..7 : " + std::to_string(b_.Statistik.MW_Tage), 0);
        ++zeile_;
    }

    void Spaltenkopf() {
        for (int c = 1; c <= 7; ++c) {
            std::string t = kSpaltenkopf[c - 1];
            if (c == 7)
                t += std::to_string(b_.Statistik.Grenze);
            text(spalte(c), t, kFett, 0, true);
        }
        ++zeile_;
    }

    // Name and unit are cut to their room: a long name would run into the
    // unit, a long unit into the count.
    void Parameter(const Statistikzeile& z) {
        const auto spalten = z.Spalten(b_.Dezimaltrenner);
        const bericht::Schrift schrift = bericht::Schrift_aus_Stil(l_.Schriftname(), H_, 0);
        const int luecke = H_ / 4;
        // The name room runs from 220 to 750 less a quarter line height: with a line height of 80
        // that is 510.
        text(220, bericht::passend(l_, z.Name, schrift, 750 - 220 - luecke), 0);
        const int zahl = int(l_.Textbreite(spalten[0], schrift));
        // The count is right-aligned at column 1, so the unit may use only the room left of the
        // count's text.
        text(750, bericht::passend(l_, z.Einheit, schrift, spalte(1) - zahl - 750 - luecke), 0);
        for (int c = 1; c <= 7; ++c)
            text(spalte(c), spalten[std::size_t(c - 1)], 0, 0, true);
    }

    bericht::Leinwand& l_;
    const Statistikblatt& b_;
    int H_;
    int y0_;
    int schritt_;
    int zeile_ = 0;
};

} // namespace

std::array<int, 6> Wertdezimalen(const Statistikzeile& z) {
    const int d = z.Dezimalen;
    // Mean, minimum, maximum and sum use the parameter's decimals, both percentiles 2.
    return {d, d, d, d, 2, 2};
}

std::array<std::optional<double>, 6> Statistikzeile::Werte() const {
    // With no values all six stay empty, which `Spalten` shows as "----".
    if (Anzahl <= 0)
        return {};
    return {Mittel, Min, Max, mit_Summe ? std::optional(Summe) : std::nullopt, P50, P2};
}

std::array<std::string, 7> Statistikzeile::Spalten(char trenner) const {
    std::array<std::string, 7> s;
    s[0] = std::to_string(Anzahl);
    const auto werte = Werte();
    const auto dezimalen = Wertdezimalen(*this);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (werte[i])
            s[i + 1] = Zahl_formatieren(*werte[i], dezimalen[i], trenner);
        else
            s[i + 1] = Anzahl > 0 ? "" : kKeinWert;
    }
    return s;
}

std::vector<Statistikzeile> Statistikzeilen(const Periodenstatistik& s,
                                            const katalog::Katalog& katalog,
                                            const std::vector<bericht::Protokolleintrag>& liste) {
    std::vector<Statistikzeile> zeilen;
    for (const auto& e : liste) {
        Statistikzeile z;
        z.Gruppe = e.Gruppe;
        z.Index = e.Index;
        z.Gruppenname = bericht::ohne_Randleer(katalog.gruppe(e.Gruppe).Name);
        // Without a catalogue entry, name and unit stay empty and the sum is not shown.
        if (const auto* k = katalog.eintrag_von(e.Index)) {
            z.Name = bericht::ohne_Randleer(k->Name);
            z.Einheit = bericht::ohne_Randleer(k->Einheit);
            z.mit_Summe = (k->Berichtsoptionen & kOptSumme) != 0;
        }
        z.Dezimalen = katalog.parameter(e.Index).Dezimalen;
        // Indices outside 1..249 keep the zero figures and count 0, so they show "----".
        if (e.Index >= 1 && e.Index <= kWertindizes) {
            const auto& st = s.Statistik[e.Index];
            z.Anzahl = st.Anzahl;
            z.Mittel = st.Mittel;
            z.Min = st.Min;
            z.Max = st.Max;
            z.Summe = st.Summe;
            z.P50 = s.WertLimit1[std::size_t(e.Index)];
            z.P2 = s.WertLimit2[std::size_t(e.Index)];
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void Statistik_anzeigen(bericht::Leinwand& leinwand, const Statistikblatt& blatt,
                        const std::function<void(const std::string&)>& melden) {
    try {
        if (blatt.Zeilen.empty()) {
            melden(kNichtsGewaehlt);
            return;
        }
        // `Erster` must point into the list; `Letzter` is cut later while drawing.
        if (blatt.Erster < 1 || blatt.Erster > int(blatt.Zeilen.size())) {
            melden("Statistik : Fehler 1 !");
            return;
        }
        Blattzeichner(leinwand, blatt).zeichnen();
    } catch (const std::exception&) {
        melden("Fehler in Statistik_anzeigen !");
    }
}

std::string Statistiktitel(const Zeitraum& z) {
    return "Statistik für den Zeitraum vom " + Datumstext(z.Von) + " bis " + Datumstext(z.Bis);
}

// Page 3 of 20 lines with 45 entries gives 41..60, past the end, so 26..45 is shown instead; with
// fewer entries than one page holds it starts at 1.
std::optional<Bereich> Seitenbereich(int seite, int zeilen, int eintraege) {
    if (eintraege <= 0 || zeilen <= 0)
        return std::nullopt;
    Bereich b{(seite - 1) * zeilen + 1, seite * zeilen};
    if (b.Letzter > eintraege)
        b = {std::max(1, eintraege - zeilen + 1), eintraege};
    return b;
}

int Seitenzahl(int eintraege, int zeilen) {
    if (zeilen <= 0)
        return 1;
    // Rounds up: 45 entries of 20 each need 3 pages; an empty list still counts as 1 page.
    return std::max(1, (eintraege + zeilen - 1) / zeilen);
}

} // namespace tavona::statistik
