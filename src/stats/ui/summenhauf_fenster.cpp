/*
 * Shows a cumulative frequency report: an overview row per series, a list of series names, and the
 * class table of the selected series. Selecting a list row sets `bericht_.Gewaehlt`, which the
 * print, designer and export paths receive with the whole report. Printing fills a job from a
 * template and opens a preview. The designer button appears only when the ini flag is set.
 */
#include "stats/ui/summenhauf_fenster.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/ui/dateidialoge.h"
#include "report/qt/messleinwand.h"
#include "report/qt/vorlagendatei.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorlagenwahl.h"
#include "report/ui/vorschau_fenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::statistik {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The table takes ownership of the new items, and the row must already exist. The first column
// stays left-aligned unless the table has five columns, in which case all cells are right-aligned.
void Zeile_setzen(QTableWidget* tabelle, int zeile, const std::vector<std::string>& zellen) {
    for (std::size_t s = 0; s < zellen.size(); ++s) {
        auto* zelle = new QTableWidgetItem(Q(zellen[s]));
        if (s > 0 || tabelle->columnCount() == 5)
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabelle->setItem(zeile, int(s), zelle);
    }
}

// The grid starts with zero rows and one column per header, with no row numbers and no editing.
QTableWidget* Gitter(const std::vector<std::string>& kopf, QWidget* eltern) {
    auto* t = new QTableWidget(0, int(kopf.size()), eltern);
    QStringList titel;
    for (const auto& k : kopf)
        titel << Q(k);
    t->setHorizontalHeaderLabels(titel);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

} // namespace

TFo_Summenhauf::TFo_Summenhauf(Summenhauf_Umgebung u, Summenbericht bericht, QWidget* eltern)
    : QDialog(eltern), u_(u), bericht_(std::move(bericht)) {
    setWindowTitle(QString::fromUtf8(kSummenTitel));
    resize(900, 640);
    auto* spalte = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    drucken_ = new QPushButton(QStringLiteral(" Drucken"), this);
    designer_ = new QPushButton(QStringLiteral("Designer"), this);
    export_ = new QPushButton(QStringLiteral("MS-Excel Export"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    for (QPushButton* k : {drucken_, designer_, export_, zurueck_})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    designer_->setVisible(u_.tavona_ini.lies(tavona_ini::LL_Designer));
    spalte->addLayout(knoepfe);

    uebersicht_ = Gitter(Uebersichtskopf(bericht_.Grenze), this);
    uebersicht_->setColumnWidth(0, 180);
    spalte->addWidget(uebersicht_, 1);
    auto* unten = new QHBoxLayout;
    parameter_ = new QListWidget(this);
    parameter_->setMaximumWidth(220);
    stufen_ = Gitter(Stufenkopf(), this);
    unten->addWidget(parameter_);
    unten->addWidget(stufen_, 1);
    spalte->addLayout(unten, 2);

    Uebersicht_fuellen();
    // The signal is connected before `setCurrentRow`, so row 0 fills the class table at once. With
    // no series, the current row is -1 and the table stays empty.
    connect(parameter_, &QListWidget::currentRowChanged, this, &TFo_Summenhauf::Stufen_fuellen);
    parameter_->setCurrentRow(bericht_.Reihen.empty() ? -1 : 0);
    connect(drucken_, &QPushButton::clicked, this, &TFo_Summenhauf::DruckenClick);
    connect(designer_, &QPushButton::clicked, this, &TFo_Summenhauf::DesignerClick);
    connect(export_, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
}

// Overview rows and list items are added in the same order, so list row `g` means `Reihen[g]`.
void TFo_Summenhauf::Uebersicht_fuellen() {
    uebersicht_->setRowCount(int(bericht_.Reihen.size()));
    for (std::size_t g = 0; g < bericht_.Reihen.size(); ++g) {
        Zeile_setzen(uebersicht_, int(g),
                     Uebersichtszeile(bericht_.Reihen[g], u_.sitzung.Dezimaltrenner));
        parameter_->addItem(Q(bericht_.Reihen[g].Name));
    }
}

void TFo_Summenhauf::Stufen_fuellen(int reihe) {
    // Row -1 and out-of-range rows leave the current selection and table as they are.
    if (reihe < 0 || reihe >= int(bericht_.Reihen.size()))
        return;
    bericht_.Gewaehlt = std::size_t(reihe);
    const auto& t = bericht_.Reihen[bericht_.Gewaehlt].Tabelle;
    // One row is added per upper class bound of the selected series.
    stufen_->setRowCount(int(t.oberGr.size()));
    for (std::size_t i = 0; i < t.oberGr.size(); ++i)
        Zeile_setzen(stufen_, int(i), Stufenzeile(t, i, u_.sitzung.Dezimaltrenner));
}

std::filesystem::path TFo_Summenhauf::Vorlage() const {
    return bericht::Vorlagendatei(u_.sitzung, kSummenVorlage);
}

void TFo_Summenhauf::DruckenClick() {
    const QString titel = QString::fromUtf8(kSummenTitel);
    auto vorlage =
        bericht::Vorlage_holen(u_.sitzung, u_.dialoge, kSummenVorlage, false, titel, this);
    // Printing stops without a template or when the print options are declined. The job is laid
    // out on a measuring canvas and shown in the preview.
    if (!vorlage || !bericht::Druckoptionen_waehlen(this))
        return;
    const bericht::Messleinwand mass;
    bericht::Berichtsjob job(mass.leinwand());
    job.Vorlage_setzen(std::move(*vorlage));
    Summenhaeufigkeit_drucken(job, bericht_,
                              [this](const std::string& t) { u_.dialoge.meldung(t); });
    bericht::TFo_Vorschau vorschau(job, titel, this);
    vorschau.exec();
}

void TFo_Summenhauf::DesignerClick() {
    // The designer edits the current template, can save into the program directory, and previews
    // with the current report data.
    bericht::TFo_Vorlagendesigner designer(
        u_.dialoge, Vorlage(), Datei_im_Verzeichnis(u_.sitzung.Programmverzeichnis, kSummenVorlage),
        [this](bericht::Berichtsjob& job) {
            Summenhaeufigkeit_drucken(job, bericht_,
                                      [this](const std::string& t) { u_.dialoge.meldung(t); });
        },
        QString::fromUtf8(kSummenTitel), this);
    designer.exec();
}

void TFo_Summenhauf::ExportClick(const std::filesystem::path& ziel) {
    std::filesystem::path datei = ziel;
    // An empty target opens the save dialog, and cancelling it ends the export.
    if (datei.empty()) {
        const QString gewaehlt = Speichern_unter(
            this, QStringLiteral("MS-Excel Export"), u_.sitzung.Programmverzeichnis / kSummenExport,
            QStringLiteral("MS-Excel (*.xls *.XLS)"), QStringLiteral(".XLS"));
        if (gewaehlt.isEmpty())
            return;
        datei = gewaehlt.toStdString();
    }
    const auto tabelle = Summenhaeufigkeit_Tabelle(bericht_);
    const char trenner = u_.sitzung.Dezimaltrenner;
    // The `.xlsx` copy is written only after the `.xls` write succeeds, next to it with the same
    // stem. For example, "Summen.XLS" also gives "Summen.xlsx".
    if (austausch::Tabelle_Excel_schreiben(tabelle, datei, trenner, u_.dialoge))
        austausch::Tabelle_Xlsx_schreiben(
            tabelle, std::filesystem::path(datei).replace_extension(".xlsx"), trenner, u_.dialoge);
}

} // namespace tavona::statistik
