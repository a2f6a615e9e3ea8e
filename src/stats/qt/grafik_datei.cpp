/*
 * Saves a graph sheet, given as a drawing routine, either as a PNG raster of 150 dots per inch or
 * as a PDF page of the sheet's size. The kind is chosen by the caller or by the file ending. The
 * same routine draws on a `QtLeinwand` over the image or on the PDF output's canvas, so the file
 * matches the screen drawing.
 */
#include "stats/qt/grafik_datei.h"

#include "report/qt/pdf_ausgabe.h"
#include "report/qt/qt_leinwand.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace tavona::statistik {

namespace {

constexpr double kBildpunkte_je_mm = 150.0 / 25.4;

bool Png_schreiben(const QString& datei, double breite_mm, double hoehe_mm,
                   const Blattzeichnung& zeichnen) {
    // Millimetres become pixels at 150 per inch: a 210 mm wide sheet gives lround(210 × 5.906) =
    // 1240 pixels.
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

Bildart Bildart_der_Datei(const QString& datei) {
    return datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? Bildart::Pdf
                                                                       : Bildart::Png;
}

bool Grafik_speichern(const QString& datei, Bildart art, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen) {
    if (art == Bildart::Png)
        return Png_schreiben(datei, breite_mm, hoehe_mm, zeichnen);
    bericht::PdfAusgabe pdf(datei, breite_mm, hoehe_mm);
    // Returns false before drawing when the PDF output could not be prepared.
    if (!pdf.bereit())
        return false;
    zeichnen(pdf.leinwand());
    return pdf.abschliessen();
}

bool Grafik_speichern(const QString& datei, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen) {
    return Grafik_speichern(datei, Bildart_der_Datei(datei), breite_mm, hoehe_mm, zeichnen);
}

std::string Bildname(const std::string& grafik, int jahr, int monat) {
    std::string name = grafik + "_" + std::to_string(jahr);
    // Months 1..9 get a leading zero ("_03"); any value outside 1..12 leaves only the year in the
    // name.
    if (monat >= 1 && monat <= 12)
        name += (monat < 10 ? "_0" : "_") + std::to_string(monat);
    return name + ".png";
}

} // namespace tavona::statistik
