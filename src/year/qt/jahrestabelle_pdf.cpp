// The grid of the annual report on landscape pages: as many value columns
// as fit beside the row labels, the next ones on the following page with the
// labels again. The column heads are wrapped over three lines.

#include "report/qt/pdf_ausgabe.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "year/jahrestabelle.h"
#include "year/qt/jahresbericht_pdf.h"

#include <algorithm>
#include <sstream>

namespace tavona::bericht {
namespace {

constexpr double kBreite_mm = 297, kHoehe_mm = 210;
constexpr int kRand = 100, kLabelbreite = 720, kSpaltenbreite = 200;
constexpr int kZeilenhoehe = 40, kSchrifthoehe = 26, kKopfzeilen = 3;
constexpr int kKopfzeile = 2; // the row of the column heads

int Letzte_Spalte(const austausch::Tabelle& t) {
    int letzte = 0;
    for (int z = 0; z < t.Zeilen(); ++z)
        for (int s = 1; s < t.Spalten(); ++s)
            if (!ohne_Randleer(t.zelle(z, s)).empty())
                letzte = std::max(letzte, s);
    return letzte;
}

class Tabellenseite {
public:
    Tabellenseite(Leinwand& l, const austausch::Tabelle& t, const std::string& schrift)
        : l_(l), t_(t), normal_(Schrift_aus_Stil(schrift, kSchrifthoehe, 0)),
          fett_(Schrift_aus_Stil(schrift, kSchrifthoehe, kFett)) {}

    void zeichnen(int erste, int letzte) {
        int y = -kRand;
        for (int z = 0; z < t_.Zeilen(); ++z) {
            const int hoehe = z == kKopfzeile ? kKopfzeilen : 1;
            y -= kZeilenhoehe * hoehe;
            l_.Text(kRand, y, t_.zelle(z, 0), fett_, Anker::unten_links, 0);
            for (int s = erste; s <= letzte; ++s) {
                const int rechts = kRand + kLabelbreite + (s - erste + 1) * kSpaltenbreite;
                if (z == kKopfzeile)
                    Kopf(rechts - kSpaltenbreite / 2, y, t_.zelle(z, s));
                else
                    l_.Text(rechts - 10, y, ohne_Randleer(t_.zelle(z, s)), normal_,
                            Anker::unten_rechts, 0);
            }
        }
    }

private:
    // Words to lines of the column width, at most three, the last at the bottom.
    void Kopf(int mitte, int y, const std::string& text) {
        std::istringstream woerter(text);
        std::vector<std::string> zeilen;
        for (std::string wort; woerter >> wort;) {
            if (!zeilen.empty() &&
                l_.Textbreite(zeilen.back() + " " + wort, fett_) < kSpaltenbreite - 20)
                zeilen.back() += " " + wort;
            else
                zeilen.push_back(wort);
        }
        const int n = std::min<int>(int(zeilen.size()), kKopfzeilen);
        for (int k = 0; k < n; ++k)
            l_.Text(mitte, y + (n - 1 - k) * kZeilenhoehe, zeilen[std::size_t(k)], fett_,
                    Anker::unten_mitte, 0);
    }

    Leinwand& l_;
    const austausch::Tabelle& t_;
    Schrift normal_, fett_;
};

} // namespace

bool Jahrestabelle_pdf(const QString& datei, const jahr::Jahresblatt& blatt,
                       const std::string& schriftname) {
    const austausch::Tabelle t = jahr::Jahrestabelle(blatt);
    PdfAusgabe pdf(datei, kBreite_mm, kHoehe_mm);
    if (!pdf.bereit())
        return false;
    Leinwand& l = pdf.leinwand();
    const int je_seite = (int(kBreite_mm * 10) - 2 * kRand - kLabelbreite) / kSpaltenbreite;
    const int letzte = Letzte_Spalte(t);
    Tabellenseite seite(l, t, schriftname);
    for (int erste = 1; erste <= std::max(1, letzte); erste += je_seite) {
        if (erste > 1)
            l.neue_Seite();
        seite.zeichnen(erste, std::min(letzte, erste + je_seite - 1));
    }
    return pdf.abschliessen();
}

} // namespace tavona::bericht
