/*
 * TFo_JahrExport shows the annual grid in a QTableWidget and can save it as an Excel file or show
 * a template report. Bericht_erstellen evaluates the year through Jahreslauf and builds daten_
 * with Jahrestabelle. It displays the grid and, for the short form, runs Vorlagenbericht. It then
 * hands over the annual file and releases the evaluation, so afterwards only daten_ is left for
 * Excel saving. The short form builds the report on its first showing, and the tabular form waits
 * for the button. done lets the run store what remains and shows its progress in a status window
 * and the log.
 */
#include "year/ui/jahresexport_fenster.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/ui/dateidialoge.h"
#include "core/ui/status_fenster.h"
#include "report/pdf_vorschlag.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/vorlagenbericht.h"
#include "year/jahresbericht_kurz.h"
#include "year/jahrestabelle.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tavona::jahr {
namespace {

constexpr const char* kTitel = "Jahresbericht einrichten";

} // namespace

TFo_JahrExport::TFo_JahrExport(Jahreskontext kontext, bool vorlagenbericht, QWidget* eltern)
    : QDialog(eltern), lauf_(kontext), vorlagenbericht_(vorlagenbericht),
      excel_(new QPushButton(QStringLiteral("Tabelle als Excel-Datei speichern"), this)),
      jahr_(new QSpinBox(this)),
      erstellen_(new QPushButton(QStringLiteral("Bericht erstellen"), this)),
      tabelle_(new QTableWidget(this)) {
    setWindowTitle(QStringLiteral(" Jahresberichts-Export"));
    bericht::Groesse_begrenzen(*this, QSize(1100, 700));
    // The spin box only displays the year chosen in the settings dialog and cannot be changed.
    jahr_->setRange(1998, 2050);
    jahr_->setValue(kontext.einstellungen.Jahr);
    jahr_->setEnabled(false);
    auto* oben = new QHBoxLayout;
    oben->addWidget(excel_);
    oben->addWidget(jahr_);
    oben->addWidget(erstellen_);
    oben->addStretch(1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(tabelle_, 1);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(erstellen_, &QPushButton::clicked, this, &TFo_JahrExport::Bericht_erstellen);
    connect(excel_, &QPushButton::clicked, this, &TFo_JahrExport::ExcelClick);
}

void TFo_JahrExport::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (gezeigt_)
        return;
    gezeigt_ = true;
    // Only the short form builds the report without a click, and only on the first showing.
    if (vorlagenbericht_)
        Bericht_erstellen();
}

// The evaluation lives only while the grid and the template report are
// built from it; what closing may store is kept by the run.
bool TFo_JahrExport::Bericht_erstellen() {
    const bool vollstaendig = lauf_.auswerten();
    if (vollstaendig) {
        daten_ = Jahrestabelle(*lauf_.Blatt());
        Tabelle_zeigen();
        if (vorlagenbericht_)
            Vorlagenbericht();
    }
    // Runs after incomplete evaluations too, so the file is handed over and the evaluation
    // released either way.
    lauf_.Jahresdatei_abgeben();
    lauf_.freigeben();
    return vollstaendig;
}

// A row with a text in column 0 alone (title, plant lines, footnotes) runs
// across the grid; the columns are as wide as the cells of the table rows.
void TFo_JahrExport::Tabelle_zeigen() {
    const austausch::Tabelle& t = *daten_;
    tabelle_->clear();
    tabelle_->clearSpans();
    tabelle_->setRowCount(t.Zeilen());
    tabelle_->setColumnCount(t.Spalten());
    const QFontMetrics mass(tabelle_->font());
    std::vector<int> breiten(std::size_t(t.Spalten()), 0);
    for (int z = 0; z < t.Zeilen(); ++z) {
        bool allein = true;
        for (int sp = 0; sp < t.Spalten(); ++sp) {
            const QString text = QString::fromStdString(t.zelle(z, sp));
            tabelle_->setItem(z, sp, new QTableWidgetItem(text));
            allein = allein && (sp == 0 || text.trimmed().isEmpty());
        }
        // A row whose only non-blank cell is column 0 spans the whole grid and adds nothing to the
        // column widths. A one-column table never spans.
        if (allein && t.Spalten() > 1) {
            tabelle_->setSpan(z, 0, 1, t.Spalten());
            continue;
        }
        for (int sp = 0; sp < t.Spalten(); ++sp)
            breiten[std::size_t(sp)] =
                std::max(breiten[std::size_t(sp)],
                         mass.horizontalAdvance(QString::fromStdString(t.zelle(z, sp))));
    }
    // A long text under a value column (the inhabitants line) may run over.
    for (int sp = 0; sp < t.Spalten(); ++sp)
        tabelle_->setColumnWidth(sp, std::min(breiten[std::size_t(sp)], sp == 0 ? 400 : 110) + 12);
}

void TFo_JahrExport::Vorlagenbericht() {
    auto& mu = lauf_.Umgebung();
    const Jahreskurzinhalt inhalt = Jahreskurzinhalt_bauen(lauf_.Quellen());
    // Messages of the template report go to the dialogs.
    const bericht::Fehlermeldung melden = [&](const std::string& t) { mu.dialoge.meldung(t); };
    bericht::Vorlagenbericht_zeigen(
        {mu.sitzung, mu.dialoge, mu.tavona_ini, mu.tavona_ini.lies(tavona_ini::Vorlage_Jahr),
         QString::fromUtf8(kTitel),
         lauf_.Einstellungen().Designer && mu.tavona_ini.lies(tavona_ini::LL_Designer),
         [&](bericht::Berichtsjob& job) { Jahresbericht_kurz(job, inhalt, melden); },
         bericht::Pdf_Vorschlag(mu.tavona_ini,
                                "Jahresbericht_" + std::to_string(lauf_.Jahr()) + ".pdf")},
        this);
}

bool TFo_JahrExport::Excel_speichern(const std::filesystem::path& datei) {
    auto& mu = lauf_.Umgebung();
    // daten_ is empty until a complete evaluation has filled it.
    if (!daten_) {
        mu.dialoge.meldung("Bitte erstellen Sie zuerst einen Jahresbericht !");
        return false;
    }
    return Jahrestabelle_speichern(*daten_, datei, mu.sitzung.Dezimaltrenner, mu.dialoge);
}

void TFo_JahrExport::ExcelClick() {
    auto& ini = lauf_.Umgebung().tavona_ini;
    const std::filesystem::path vorschlag =
        std::filesystem::path(ini.lies(tavona_ini::Exportverzeichnis())) /
        Jahrestabelle_Dateiname(lauf_.Jahr());
    const QString datei =
        Speichern_unter(this, QStringLiteral("Tabelle als Excel-Datei speichern"), vorschlag,
                        QStringLiteral("Excel-Datei (*.xls)"), QStringLiteral("xls"));
    // An empty name means the file dialog was cancelled.
    if (!datei.isEmpty())
        Excel_speichern(datei.toStdString());
}

// Closing stores what a complete evaluation left, told while it is sent.
void TFo_JahrExport::done(int ergebnis) {
    auto& mu = lauf_.Umgebung();
    // The status window lives only while done runs. Each text reported while storing goes both to
    // the log and to this window.
    TFo_Msg status(mu.tavona_ini, this);
    lauf_.schliessen([&](const std::string& text) {
        mu.protokoll.Meldung(text);
        status.setze_Text(QString::fromStdString(text));
        status.show();
    });
    QDialog::done(ergebnis);
}

} // namespace tavona::jahr
