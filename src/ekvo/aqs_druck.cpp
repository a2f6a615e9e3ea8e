/*
 * Lays out the AQS printouts on a report canvas: a header with year, plant line and "Datum -->", a
 * grid of values per date column, a legend, and remark blocks in two columns. AQS_2015_drucken
 * cuts the entries into pages of seven and draws each page through Seite_2015. AQS_alt_drucken
 * draws the older exchange table row by row. All positions here are page coordinates with y
 * growing downwards; only `text` turns them into canvas coordinates.
 */
#include "ekvo/aqs_druck.h"

#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "report/leinwand.h"

#include <algorithm>

namespace tavona::ekvo {
namespace {

using bericht::Anker;
using bericht::Leinwand;
using bericht::Schrift;

constexpr int L = 40; // line height
// Date columns sit 200 apart from x 500, so seven columns end at about x 1800.
constexpr int kSpaltenJeSeite = 7;

// Weight 700 is bold and 400 is normal; every font here is Arial.
Schrift schrift(int hoehe, bool fett, bool kursiv = false, bool unterstrichen = false) {
    return {"Arial", hoehe, fett ? 700 : 400, kursiv, unterstrichen};
}

// Page y grows downwards; the canvas counts upwards from the top edge.
void text(Leinwand& l, int x, int y, const std::string& t, const Schrift& s,
          Anker a = Anker::unten_links) {
    // Negating y is the only conversion from page to canvas coordinates, so every drawing call
    // must go through this helper.
    l.Text(x, -y, t, s, a, 0);
}

// Title, plant line and "Datum -->"; the y of that line.
int Kopf(Leinwand& l, int jahr, const std::string& anlagenzeile, int abstand) {
    // Title at y 150, plant line at 230 and the "Datum -->" line `abstand` lower: 310 for the 2015
    // page (2·L) and 350 for the older table (3·L).
    int y = 150;
    text(l, 600, y, "AQS-Werte für " + std::to_string(jahr), schrift(50, true, false, true));
    y += 2 * L;
    text(l, 100, y, anlagenzeile, schrift(40, true));
    y += abstand;
    text(l, 100, y, "Datum -->", schrift(40, false));
    return y;
}

// Blocks alternate between x 100 and x 1000; after a right-hand block both
// columns go on below the longer one.
void Bemerkungen(Leinwand& l, int y, const std::vector<AQS_Bemerkungsblock>& bloecke) {
    // Trace with y 0: a left block with two lines ends at left 120, and a right block with no
    // lines ends at right 80 ("Keine Bemerkung"). Both columns then restart at max(120, 80) + 80 =
    // 200. After an odd count, the last block stays alone on the left.
    int links = y, rechts = y;
    bool rechte_Spalte = false;
    for (const auto& b : bloecke) {
        int& yy = rechte_Spalte ? rechts : links;
        const int x = rechte_Spalte ? 1000 : 100;
        text(l, x, yy, b.Datum.empty() ? "Datum ?" : b.Datum, schrift(40, true));
        yy += L;
        // A block with no lines still gets a placeholder line, so every block is at least two
        // lines high.
        if (b.Zeilen.empty()) {
            text(l, x, yy, "Keine Bemerkung", schrift(40, false, true));
            yy += L;
        }
        for (const auto& z : b.Zeilen) {
            text(l, x, yy, z, schrift(40, false, true));
            yy += L;
        }
        if (rechte_Spalte)
            links = rechts = std::max(links, rechts) + 2 * L;
        rechte_Spalte = !rechte_Spalte;
    }
}

int Legende(Leinwand& l, int y) {
    // Leaves one blank line above the legend and returns two lines below it for the next heading.
    y += L;
    text(l, 100, y, "(EM=Eigenmessung, LM=Labormessung nach DIN)", schrift(40, false));
    return y + 2 * L;
}

// The stored qualifier ("nicht" rather than its long form) fits the column.
std::string Messwert(const std::string& zusatz, const std::string& wert) {
    // Qualifier and value are joined with no separator, so a qualifier with an empty value prints
    // the qualifier alone.
    return zusatz + wert;
}

void Seite_2015(Leinwand& l, int jahr, const std::string& anlagenzeile,
                const std::vector<AQSParameter>& parameter,
                const std::vector<AQSEintrag>& eintraege) {
    // Date headings are anchored left at 500 + 200k, and values are anchored right at 600 + 200k,
    // so each value ends 100 to the right of where its date starts.
    int y = Kopf(l, jahr, anlagenzeile, 2 * L);
    for (std::size_t k = 0; k < eintraege.size(); ++k)
        text(l, 500 + 200 * int(k), y, AQS_Datumstext(eintraege[k].Datum), schrift(40, true));
    y += 2 * L;
    // At most fifteen parameters are drawn, which matches the fifteen rows of each entry, so
    // Zeilen[i] stays in range. Each parameter takes two lines: LM bold, then EM normal.
    for (std::size_t i = 0; i < parameter.size() && i < std::size_t(kAQSZeilen); ++i) {
        text(l, 100, y, parameter[i].Name, schrift(40, true));
        text(l, 330, y, "LM", schrift(40, true));
        text(l, 330, y + L, "EM", schrift(40, false));
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            // Rows are matched to parameters by position, not by their number.
            const AQSZeile& z = eintraege[k].Zeilen[i];
            const int x = 600 + 200 * int(k);
            text(l, x, y, Messwert(z.LM_Zusatz, z.LM_Wert), schrift(40, true), Anker::unten_rechts);
            text(l, x, y + L, Messwert(z.EM_Zusatz, z.EM_Wert), schrift(40, false),
                 Anker::unten_rechts);
        }
        y += 2 * L;
    }
    y = Legende(l, y);
    text(l, 600, y, "Bemerkungen", schrift(50, true, false, true));
    y += 2 * L;
    // One block per entry, in page order. Empty remark lines are dropped, so an entry with only
    // empty remarks prints "Keine Bemerkung".
    std::vector<AQS_Bemerkungsblock> bloecke;
    for (const auto& e : eintraege) {
        AQS_Bemerkungsblock b{AQS_Datumstext(e.Datum), {}};
        for (const auto& z : e.Bemerkungen)
            if (!z.empty())
                b.Zeilen.push_back(z);
        bloecke.push_back(std::move(b));
    }
    Bemerkungen(l, y, bloecke);
}

} // namespace

// Plant and sub-plant are read with their key defaults from the two INI files; the district comes
// from Landkreis_lesen.
std::string AQS_Anlagenzeile(const IniDatei& server_ini, const IniDatei& limits_ini) {
    const auto text = [](const IniDatei& ini, const TextSchluessel& k) {
        return ini.lese_text(k.sektion, k.name, k.vorgabe);
    };
    return text(server_ini, server_ini::Klaerwerk) + " -- Teilanlage " +
           text(limits_ini, limits_ini::Teilanlage) + " / Landkreis " +
           server_ini::Landkreis_lesen(server_ini);
}

std::string AQS_Datumstext(double datum) {
    return Datum_formatieren(datum);
}

void AQS_2015_drucken(bericht::Leinwand& l, int jahr, const std::string& anlagenzeile,
                      const std::vector<AQSParameter>& parameter,
                      const std::vector<AQSEintrag>& eintraege, char) {
    // Seven date columns fit a page; the eighth and ninth entry go on a second one.
    for (std::size_t ab = 0; ab == 0 || ab < eintraege.size(); ab += kSpaltenJeSeite) {
        // If no new page can be started, printing stops and the remaining entries are not printed.
        if (ab > 0 && !l.neue_Seite())
            return;
        const auto bis = std::min(eintraege.size(), ab + kSpaltenJeSeite);
        Seite_2015(
            l, jahr, anlagenzeile, parameter,
            std::vector<AQSEintrag>(eintraege.begin() + long(ab), eintraege.begin() + long(bis)));
    }
}

void AQS_alt_drucken(bericht::Leinwand& l, int jahr, const std::string& anlagenzeile,
                     const austausch::Tabelle& t,
                     const std::vector<AQS_Bemerkungsblock>& bemerkungen) {
    int y = Kopf(l, jahr, anlagenzeile, 3 * L);
    // Date headings come from row 0, columns 2..7. The bound on Spalten keeps narrower tables in
    // range.
    for (int k = 1; k <= 6 && 1 + k < t.Spalten(); ++k)
        text(l, 300 + 200 * (k - 1), y, t.zelle(0, 1 + k), schrift(40, true));
    y += 2 * L;
    // The value rows: all but the heading and the remark row.
    for (int r = 1; r + 1 < t.Zeilen(); ++r) {
        // Any row whose label column contains "EM" is printed in italic.
        const bool em = t.zelle(r, 1).find("EM") != std::string::npos;
        const Schrift s = schrift(40, false, em);
        // The parameter name sits in the odd row, the first of each pair. After each even row an
        // extra blank line separates one parameter pair from the next.
        if (r % 2 == 1)
            text(l, 100, y, t.zelle(r, 0), schrift(40, true));
        text(l, 230, y, t.zelle(r, 1), s);
        for (int k = 1; k <= 6 && 1 + k < t.Spalten(); ++k)
            text(l, 400 + 200 * (k - 1), y, t.zelle(r, 1 + k), s, Anker::unten_rechts);
        y += L;
        if (r % 2 == 0)
            y += L;
    }
    y = Legende(l, y);
    text(l, 100, y, "Bemerkungen :", schrift(40, true));
    y += 2 * L;
    Bemerkungen(l, y, bemerkungen);
}

} // namespace tavona::ekvo
