/*
 * Writes the graph sheet to a file through the same `Blattzeichnung` routine that draws the screen
 * and the printer output. The file's ending picks the output: ".pdf" in any letter case gives a
 * PDF page, and anything else gives a PNG picture whose pixel size comes from the sheet's
 * millimetres at 150 dots per inch. `Grafik_speichern_unter` asks for the file name first and
 * reports a failed write through `melden`.
 */
#include "stats/ui/grafik_bild.h"

#include "core/ui/dateidialoge.h"
#include "report/qt/pdf_ausgabe.h"
#include "report/qt/qt_leinwand.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace tavona::statistik {

namespace {

// 150 dots per inch over 25.4 mm per inch.
constexpr double kBildpunkte_je_mm = 150.0 / 25.4;

bool Png_schreiben(const QString& datei, double breite_mm, double hoehe_mm,
                   const Blattzeichnung& zeichnen) {
    // A 297 mm wide sheet gives 297 × 150 / 25.4 ≈ 1753.9, rounded to 1754 pixels.
    QImage bild(int(std::lround(breite_mm * kBildpunkte_je_mm)),
                int(std::lround(hoehe_mm * kBildpunkte_je_mm)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        bericht::QtLeinwand leinwand(maler, breite_mm, hoehe_mm, QRectF(bild.rect()));
        zeichnen(leinwand);
    }
    return bild.save(datei, "PNG");
}

} // namespace

std::string Bildname(const std::string& grafik, int jahr, int monat) {
    std::string name = grafik + "_" + std::to_string(jahr);
    // Months outside 1 to 12 add no month part; a single-digit month gets a leading zero: 2024 and
    // 3 give "_2024_03".
    if (monat >= 1 && monat <= 12)
        name += (monat < 10 ? "_0" : "_") + std::to_string(monat);
    return name + ".png";
}

bool Grafik_speichern(const QString& datei, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen) {
    if (!datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Png_schreiben(datei, breite_mm, hoehe_mm, zeichnen);
    bericht::PdfAusgabe pdf(datei, breite_mm, hoehe_mm);
    if (!pdf.bereit())
        return false;
    zeichnen(pdf.leinwand());
    return pdf.abschliessen();
}

bool Grafik_speichern_unter(QWidget* eltern, const std::filesystem::path& vorschlag,
                            double breite_mm, double hoehe_mm, const Blattzeichnung& zeichnen,
                            const std::function<void(const std::string&)>& melden) {
    const QString datei =
        Speichern_unter(eltern, QStringLiteral("Als Bild speichern"), vorschlag,
                        QStringLiteral("PNG-Bild (*.png);;PDF (*.pdf)"), QStringLiteral("png"));
    // An empty name returns false without a message.
    if (datei.isEmpty())
        return false;
    if (Grafik_speichern(datei, breite_mm, hoehe_mm, zeichnen))
        return true;
    melden("Die Datei " + datei.toStdString() + " konnte nicht geschrieben werden !");
    return false;
}

} // namespace tavona::statistik
