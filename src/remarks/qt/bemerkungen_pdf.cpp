#include "remarks/qt/bemerkungen_pdf.h"

#include "remarks/qt/textdokument.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

namespace tavona::bemerkung {

bool Bemerkungen_pdf(const QString& datei, const Rtf_Dokument& dokument, const QString& titel) {
    QTextDocument text;
    // The font the workstations use for "Arial"; sizes and faces of the runs stand on their own.
    text.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 12));
    In_Textdokument(text, dokument);
    {
        QPdfWriter pdf(datei);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("TAVONA"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
        text.print(&pdf);
    }
    const QFileInfo info(datei);
    return info.exists() && info.size() > 0;
}

} // namespace tavona::bemerkung
