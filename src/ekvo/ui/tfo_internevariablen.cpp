/*
 * Runs the modal editor of the internal variables: the file named in the server ini is loaded into
 * a 100-row, 4-column grid on the first show, and goes back to disk and server when "Bearbeiten"
 * is unticked. Table row r appears in grid row r - 1 and is read back the same way, so row 0 of
 * the table is never taken from the grid. Closing the dialog unticks "Bearbeiten", so a close
 * during editing goes through the same save.
 */
#include "ekvo/ui/tfo_internevariablen.h"

#include "core/dialoge.h"
#include "core/ini_datei.h"
#include "core/server_ini.h"
#include "core/sitzung.h"
#include "ekvo/dateitransfer.h"
#include "ekvo/interne_variablen_datei.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {

TFo_InterneVariablen::TFo_InterneVariablen(Server& server, Sitzung& sitzung, Dialoge& dialoge,
                                           const IniDatei& server_ini,
                                           std::function<void()> neu_geladen, QWidget* eltern)
    : QDialog(eltern), server_(server), sitzung_(sitzung), dialoge_(dialoge),
      datei_(server_ini.lese_text(server_ini::InterneVariable.sektion,
                                  server_ini::InterneVariable.name,
                                  server_ini::InterneVariable.vorgabe)),
      neu_geladen_(std::move(neu_geladen)) {
    setWindowTitle(QStringLiteral(" Interne Variable"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    bearbeiten_ = new QCheckBox(QStringLiteral("Bearbeiten"), this);
    initialisieren_ = new QCheckBox(QStringLiteral("Initialisieren"), this);
    oben->addWidget(bearbeiten_);
    oben->addWidget(initialisieren_);
    oben->addStretch();
    spalte->addLayout(oben);
    // 100 grid rows, one for each table row 1..100 that Laden sizes the table to.
    gitter_ = new QTableWidget(100, 4, this);
    gitter_->setHorizontalHeaderLabels({QStringLiteral("Interner Name"), QStringLiteral("Einheit"),
                                        QStringLiteral("Index"), QStringLiteral("NK")});
    gitter_->setColumnWidth(0, 260);
    gitter_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid stays read-only until "Bearbeiten" is ticked.
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(gitter_, 1);
    resize(560, 640);
    // Only "Bearbeiten" is connected; "Initialisieren" is just read when the list is saved.
    connect(bearbeiten_, &QCheckBox::toggled, this, &TFo_InterneVariablen::BearbeitenClick);
}

void TFo_InterneVariablen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // std::exchange returns the old flag, so Laden runs on the first show only and later shows
    // keep what the grid holds.
    if (!std::exchange(gezeigt_, true))
        Laden();
}

void TFo_InterneVariablen::Laden() {
    const Abruf a = Datei_holen(server_, sitzung_, datei_, Sitzung::Kennung_fuer_Anlage(0),
                                sitzung_.aktuelles_Datum);
    austausch::Tabelle t = Variablentabelle_leer();
    // A missing file leaves the empty table, which is still sized and checked below.
    if (a.vorhanden)
        austausch::Tabelle_Text_lesen(t, a.pfad, '\t', dialoge_);
    t.Groesse_setzen(101, 4);
    // Passes false where Uebernehmen passes the "Initialisieren" box.
    Variablentabelle_pruefen(t, false);
    Zeigen(t);
}

austausch::Tabelle TFo_InterneVariablen::Tabelle() const {
    austausch::Tabelle t = Variablentabelle_leer();
    // A cell with no item keeps what the empty table has there.
    for (int r = 0; r < gitter_->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            if (const auto* item = gitter_->item(r, c))
                t.zelle(r + 1, c) = item->text().toStdString();
    return t;
}

void TFo_InterneVariablen::Zeigen(const austausch::Tabelle& t) {
    // Starts at 1 so the table's row 0 is not shown: table row 1 goes to grid row 0, row 100 to
    // grid row 99.
    for (int r = 1; r < t.Zeilen(); ++r)
        for (int c = 0; c < 4; ++c)
            gitter_->setItem(r - 1, c, new QTableWidgetItem(QString::fromStdString(t.zelle(r, c))));
}

void TFo_InterneVariablen::BearbeitenClick(bool an) {
    // Ticked allows editing single cells; unticked goes back to read-only row selection.
    gitter_->setEditTriggers(an ? QAbstractItemView::AllEditTriggers
                                : QAbstractItemView::NoEditTriggers);
    gitter_->setSelectionBehavior(an ? QAbstractItemView::SelectItems
                                     : QAbstractItemView::SelectRows);
    // Only the untick saves; a tick just opens the grid for editing.
    if (!an)
        Uebernehmen();
}

bool TFo_InterneVariablen::Uebernehmen() {
    austausch::Tabelle t = Tabelle();
    const bool gut = Variablentabelle_pruefen(t, initialisieren_->isChecked());
    // The check may change the table, so the grid shows the checked version even when it fails.
    Zeigen(t);
    if (!gut) {
        dialoge_.meldung("Die Indexnummern sind fehlerhaft (1..100 erlaubt) !");
        return false;
    }
    // The list is written locally first; if that fails, nothing is sent and the callback does not
    // run.
    if (!austausch::Tabelle_Text_schreiben(t, sitzung_.datei(datei_), '\t', dialoge_))
        return false;
    // Runs before sending, so other windows reread the local list even if the send then fails.
    if (neu_geladen_)
        neu_geladen_();
    return Datei_senden(server_, datei_, Sitzung::Kennung_fuer_Anlage(0), sitzung_.aktuelles_Datum);
}

void TFo_InterneVariablen::closeEvent(QCloseEvent* e) {
    // QCheckBox emits toggled only on a change, so this saves only when editing was still on.
    bearbeiten_->setChecked(false);
    QDialog::closeEvent(e);
}

} // namespace tavona::ekvo
