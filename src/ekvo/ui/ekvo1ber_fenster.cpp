/*
 * A dialog that shows the EKVO configuration as a list and turns the year's statistics into a
 * report table. showEvent reloads the configuration each time the dialog appears and keeps it in
 * konfiguration_. Bericht_erstellen evaluates the statistics file for jahr_ against the plant
 * catalogue, builds the table with a header taken from the limits and server settings, and shows
 * it. Tabelle_speichern reads back whatever the grid holds, user edits included, and writes it to
 * the export folder. The report therefore uses the configuration of the last successful load, or
 * the defaults set at construction.
 */
#include "ekvo/ui/ekvo1ber_fenster.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "ekvo/ekvo_bericht.h"
#include "ekvo/ekvo_export.h"
#include "month/lese_monate.h"
#include "stats/summen_einstellungen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TFo_EKVO1ber::TFo_EKVO1ber(katalog::Katalogumgebung u, const katalog::Anlagenkatalog& anlage,
                           int jahr, std::string teilanlage, QWidget* eltern)
    : QDialog(eltern), u_(std::move(u)), anlage_(anlage), jahr_(jahr),
      teilanlage_(std::move(teilanlage)) {
    setWindowTitle(QStringLiteral(" Jahresübersicht nach EKVO Hessen"));
    jahr_label_ = new QLabel(QString::number(jahr_), this);
    erstellen_ = new QPushButton(QStringLiteral("Bericht erstellen"), this);
    speichern_ = new QPushButton(QStringLiteral("Tabelle speichern"), this);
    liste_ = new QListWidget(this);
    tabelle_ = new QTableWidget(kTabellenzeilen, kTabellenspalten, this);
    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    // The first four columns take the listed widths; every further column is 64 pixels wide.
    const int breiten[] = {294, 100, 96, 87};
    for (int s = 0; s < kTabellenspalten; ++s)
        tabelle_->setColumnWidth(s, s < 4 ? breiten[s] : 64);
    connect(erstellen_, &QPushButton::clicked, this, [this] { Bericht_erstellen(); });
    connect(speichern_, &QPushButton::clicked, this, [this] { Tabelle_speichern(); });

    auto* oben = new QHBoxLayout;
    oben->addWidget(jahr_label_);
    oben->addStretch();
    oben->addWidget(erstellen_);
    oben->addWidget(speichern_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(liste_, 1);
    layout->addWidget(tabelle_, 4);
    resize(1100, 760);
}

void TFo_EKVO1ber::showEvent(QShowEvent* e) {
    liste_->clear();
    try {
        const auto ladung =
            EKVO_laden(u_.sitzung.datei(kKonfigurationsdatei), u_.dialoge, u_.protokoll);
        // The configuration is taken even when no file exists; only the list stays empty then.
        konfiguration_ = ladung.konfiguration;
        if (ladung.vorhanden)
            for (const auto& zeile : EKVO_Liste(konfiguration_))
                liste_->addItem(q(zeile));
    } catch (const std::exception&) {
        // A failed load leaves konfiguration_ at its earlier value, so a report can still be made
        // from it.
        u_.dialoge.meldung("Fehler 1 TFo_EKVO1ber.FormShow");
    }
    QDialog::showEvent(e);
}

bool TFo_EKVO1ber::Bericht_erstellen() {
    try {
        // The catch below restores the cursor too, so an exception during evaluation does not
        // leave the wait cursor set.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto a =
            EKVO_auswerten(u_.sitzung.datei(monat::kStatdat), jahr_, anlage_,
                           statistik::Summenintervalle(u_.tavona_ini),
                           statistik::Summengrenze(u_.tavona_ini), u_.dialoge, u_.protokoll);
        QApplication::restoreOverrideCursor();
        // Without a value from the evaluation the grid is left untouched, so the previous report
        // stays on screen.
        if (!a)
            return false;
        auto& l = u_.limits_ini;
        const EKVO_Kopf kopf{teilanlage_, server_ini::Klaerwerk_Bezeichnung(u_.server_ini),
                             l.lies(limits_ini::Abgabenummer), l.lies(limits_ini::Qmax),
                             l.lies(limits_ini::Einwohner)};
        // Numbers in the table are formatted with the session's decimal separator.
        anzeigen(EKVO_Tabelle(*a, konfiguration_, anlage_, kopf, u_.sitzung.Dezimaltrenner));
        return true;
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        u_.dialoge.meldung("Fehler 1 TFo_EKVO1ber.BitBtn1Click");
        return false;
    }
}

// Every cell is replaced, so nothing of an earlier report stays.
void TFo_EKVO1ber::anzeigen(const austausch::Tabelle& t) {
    // An empty cell deletes the grid's item, so gezeigt later reads that cell as empty; cells
    // outside t's size are not touched.
    for (int z = 0; z < t.Zeilen(); ++z)
        for (int s = 0; s < t.Spalten(); ++s) {
            if (t.zelle(z, s).empty())
                delete tabelle_->takeItem(z, s);
            else
                tabelle_->setItem(z, s, new QTableWidgetItem(q(t.zelle(z, s))));
        }
}

austausch::Tabelle TFo_EKVO1ber::gezeigt() const {
    // The copy spans the whole grid, so anything typed into the cells after the report was built
    // is saved as well.
    austausch::Tabelle t(tabelle_->rowCount(), tabelle_->columnCount());
    for (int z = 0; z < t.Zeilen(); ++z)
        for (int s = 0; s < t.Spalten(); ++s)
            if (const auto* item = tabelle_->item(z, s))
                t.zelle(z, s) = item->text().toStdString();
    return t;
}

bool TFo_EKVO1ber::Tabelle_speichern() {
    const std::filesystem::path ordner = u_.tavona_ini.lies(tavona_ini::Exportverzeichnis());
    // The file stem is built from the export folder, the sub-plant and the year.
    return ekvo::Tabelle_speichern(gezeigt(), EKVO_Dateistamm(ordner, teilanlage_, jahr_),
                                   u_.sitzung.Dezimaltrenner, u_.dialoge);
}

} // namespace tavona::ekvo
