/*
 * Keeps the chosen printer as one name shared by all functions here, where an empty name stands
 * for the system default. Drucker_einstellen sets the name; Papier_quer and Drucker_vorbereiten
 * read it. A choice made before a run therefore applies to later paper-size queries and print
 * jobs.
 */
#include "report/qt/drucker.h"

#include "report/leinwand.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace tavona::bericht {

namespace {
QString& aktueller() {
    static QString name;
    return name;
}
} // namespace

QStringList Installierte_Drucker() {
    return QPrinterInfo::availablePrinterNames();
}

QString Standarddrucker() {
    return QPrinterInfo::defaultPrinterName();
}

bool Drucker_einstellen(int nummer, const QString& name, const QStringList& drucker) {
    if (nummer == -1) {
        aktueller().clear();
        return true;
    }
    // A number outside the list clears the choice back to the system default and reports failure.
    if (nummer < 0 || nummer >= drucker.size()) {
        aktueller().clear();
        return false;
    }
    // The list order can change: the stored name wins when it is still there.
    aktueller() = drucker.contains(name) ? name : drucker.at(nummer);
    return true;
}

QString Aktueller_Drucker() {
    return aktueller();
}

Papier Papier_quer() {
    const QPrinterInfo info = aktueller().isEmpty() ? QPrinterInfo::defaultPrinter()
                                                    : QPrinterInfo::printerInfo(aktueller());
    if (info.isNull()) {
        return {kPapierbreite_mm, kPapierhoehe_mm};
    }
    const QSizeF mm = info.defaultPageSize().size(QPageSize::Millimeter);
    // The sides are sorted so that the longer one becomes the width: 210 x 297 mm yields 297 x
    // 210.
    return {std::max(mm.width(), mm.height()), std::min(mm.width(), mm.height())};
}

void Drucker_vorbereiten(QPrinter& drucker, const QString& datei, bool hochkant) {
    // A file name wins over any printer choice.
    if (!datei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
    } else if (!aktueller().isEmpty()) {
        drucker.setPrinterName(aktueller());
    }
    drucker.setPageOrientation(hochkant ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Full page puts the coordinate origin on the paper corner rather than on the printable area,
    // so page positions count from the sheet's edge.
    drucker.setFullPage(true);
}

} // namespace tavona::bericht
