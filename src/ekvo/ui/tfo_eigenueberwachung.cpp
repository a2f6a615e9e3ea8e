/*
 * Binds the rows of a yearly self-monitoring table to internal variables and fills those rows with
 * report values. All data lives in e_: tabelle_ mirrors e_.tabelle, including heading row 0, and
 * variablen_ lists the variables in e_.variablen.Folge order. A click on a left row makes it
 * zeile_ and selects its bound variable. With "Ändern erlauben" checked, a click on a right row
 * binds zeile_ to that variable, and "Bindung aufheben" unbinds it. Each action delegates to e_
 * and then redraws through Tabelle_zeigen, whose zeigt_ flag keeps cellChanged from writing the
 * redraw back.
 */
#include "ekvo/ui/tfo_eigenueberwachung.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "core/ui/dateidialoge.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {
namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

TFo_Eigenueberwachung::TFo_Eigenueberwachung(Eigenumgebung u, int arbeitsjahr, QWidget* eltern)
    : QDialog(eltern), e_(u), u_(u), arbeitsjahr_(arbeitsjahr) {
    setWindowTitle(QStringLiteral(" Eigenüberwachung Online - Rheinland Pfalz"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QMenuBar(this);
    Menue_bauen(leiste);
    spalte->setMenuBar(leiste);
    auto* oben = new QHBoxLayout;
    jahr_ = new QSpinBox(this);
    jahr_->setRange(1998, 2050);
    jahrtext_ = new QLabel(this);
    monat_ = new QComboBox(this);
    for (int m = 1; m <= 12; ++m)
        monat_->addItem(q(Monatsname(m)));
    einfuegen_ = new QPushButton(QStringLiteral("Berichtswerte einfügen"), this);
    aufheben_ = new QPushButton(QStringLiteral("Bindung aufheben"), this);
    aufheben_->setToolTip(QStringLiteral("Linke Tabellenzeile wird mit Klick auf rechte Tabelle an "
                                         "den internen Parameter gebunden"));
    ueberschreiben_ = new QCheckBox(QStringLiteral("Überschreiben"), this);
    aendern_ = new QCheckBox(QStringLiteral(" Ändern erlauben"), this);
    manuell_ = new QCheckBox(QStringLiteral("Manuelle Eingabe"), this);
    oben->addWidget(jahr_);
    oben->addWidget(jahrtext_);
    oben->addWidget(monat_);
    oben->addWidget(einfuegen_);
    oben->addWidget(ueberschreiben_);
    oben->addStretch();
    oben->addWidget(manuell_);
    oben->addWidget(aendern_);
    oben->addWidget(aufheben_);
    spalte->addLayout(oben);
    auto* teiler = new QSplitter(this);
    // kEigenZeilen + 1 rows hold the heading row plus the data rows.
    tabelle_ = new QTableWidget(kEigenZeilen + 1, kEigenSpalten, teiler);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are numbered as the file counts them, the heading row being 0.
    QStringList nummern;
    for (int r = 0; r <= kEigenZeilen; ++r)
        nummern << QString::number(r);
    tabelle_->setVerticalHeaderLabels(nummern);
    tabelle_->horizontalHeader()->setDefaultSectionSize(80);
    variablen_ = new QTableWidget(kEigenZeilen, 3, teiler);
    variablen_->setHorizontalHeaderLabels(
        {QStringLiteral("Interner Name"), QStringLiteral("Einheit"), QStringLiteral("Index")});
    variablen_->setColumnWidth(0, 220);
    variablen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    variablen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The variable table and "Bindung aufheben" start disabled; only the "Ändern erlauben"
    // checkbox enables them.
    variablen_->setEnabled(false);
    aufheben_->setEnabled(false);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 1);
    spalte->addWidget(teiler, 1);
    resize(1200, 720);

    connect(jahr_, &QSpinBox::valueChanged, this, &TFo_Eigenueberwachung::SP_JahrChange);
    connect(einfuegen_, &QPushButton::clicked, this, &TFo_Eigenueberwachung::Bt_EinfuegenClick);
    connect(aufheben_, &QPushButton::clicked, this, &TFo_Eigenueberwachung::Bt_AufhebenClick);
    connect(manuell_, &QCheckBox::toggled, this, &TFo_Eigenueberwachung::CB_ManuellClick);
    connect(aendern_, &QCheckBox::toggled, this, [this](bool an) {
        variablen_->setEnabled(an);
        aufheben_->setEnabled(an);
    });
    connect(tabelle_, &QTableWidget::cellClicked, this,
            [this](int zeile, int) { Tabellenzeile_geklickt(zeile); });
    connect(variablen_, &QTableWidget::cellClicked, this,
            [this](int zeile, int) { Variable_geklickt(zeile); });
    // Edits, possible only with "Manuelle Eingabe" checked, go into e_.tabelle and mark e_ as
    // changed. zeigt_ skips the changes that Tabelle_zeigen makes itself.
    connect(tabelle_, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (zeigt_)
            return;
        e_.tabelle.zelle(r, c) = tabelle_->item(r, c)->text().toStdString();
        e_.geaendert = true;
    });
}

void TFo_Eigenueberwachung::Menue_bauen(QMenuBar* leiste) {
    QMenu* menue = leiste->addMenu(QStringLiteral("  Tabellen-Datei  "));
    menue->setToolTipsVisible(true);
    // Saves under the year shown in the spin, not under e_.jahr.
    menue->addAction(QStringLiteral("Aktuelle Tabelle und Bindung speichern"), this,
                     [this] { e_.Tabelle_speichern(jahr_->value()); });
    menue->addAction(QStringLiteral("Neue Datei (leere Tabelle) erzeugen"), this,
                     &TFo_Eigenueberwachung::Neue_Datei);
    QAction* oeffnen = menue->addAction(QStringLiteral("Datei öffnen"), this, [this] {
        const QString datei = tavona::Datei_oeffnen(
            this, QStringLiteral("Datei öffnen"), u_.sitzung.Programmverzeichnis / "",
            QStringLiteral(".TXT (mit TAB getrennt) (*.TXT *.txt);;.CSV (mit Semikolon getrennt) "
                           "(*.CSV *.csv);;alle Dateien (*)"));
        // An empty name means the dialog was cancelled.
        if (!datei.isEmpty())
            Datei_oeffnen(datei.toStdString());
    });
    oeffnen->setToolTip(QStringLiteral(".CSV ( ; ) oder .TXT ( tab)"));
    QAction* excel =
        menue->addAction(QStringLiteral("Tabelle als MS-Excel Datei speichern"), this, [this] {
            const QString datei =
                Speichern_unter(this, QStringLiteral("Tabelle als MS-Excel Datei speichern"),
                                u_.sitzung.Programmverzeichnis / Excel_Dateiname(jahr_->value()),
                                QStringLiteral("MS-Excel (*.XLS *.xls)"), QStringLiteral(".XLS"));
            if (!datei.isEmpty())
                Excel_speichern(datei.toStdString());
        });
    excel->setToolTip(QStringLiteral("Zur Kontrolle / Korrektur mit MS-Excel"));
    QAction* hoch = menue->addAction(
        QStringLiteral("Tabelle als Datei zum Hochladen bereitstellen"), this, [this] {
            const QString datei = Speichern_unter(
                this, QStringLiteral("Tabelle als Datei zum Hochladen bereitstellen"),
                u_.sitzung.Programmverzeichnis / Hochladedateiname(jahr_->value()),
                QStringLiteral("CSV (*.CSV *.csv)"), QStringLiteral(".CSV"));
            if (!datei.isEmpty())
                Hochladedatei_speichern(datei.toStdString());
        });
    hoch->setToolTip(QStringLiteral("Eigenüberwachung im Internet, Trennzeichen = Semikolon"));
}

void TFo_Eigenueberwachung::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Runs only on the first show. The year is set with signals blocked and SP_JahrChange is
    // called directly, so the year loads even when the spin already held arbeitsjahr_ and no
    // valueChanged would come. The variables are loaded before the year.
    if (std::exchange(gezeigt_, true))
        return;
    manuell_->setChecked(false);
    e_.geaendert = false;
    monat_->setCurrentIndex(0);
    e_.Variablen_laden();
    Variablen_zeigen();
    {
        const QSignalBlocker sperre(jahr_);
        jahr_->setValue(arbeitsjahr_);
    }
    SP_JahrChange(arbeitsjahr_);
}

void TFo_Eigenueberwachung::SP_JahrChange(int jahr) {
    const int jetzt = e_.Jahr_wechseln(jahr);
    // If Jahr_wechseln returns another nonzero year, the spin is set to that year without running
    // this handler again.
    if (jetzt != jahr && jetzt != 0) {
        const QSignalBlocker sperre(jahr_);
        jahr_->setValue(jetzt);
    }
    Jahr_zeigen();
    Tabelle_zeigen();
    // Row 1, the first data row, is selected after each year change.
    Tabellenzeile_geklickt(1);
    ueberschreiben_->setChecked(false);
    // If "Manuelle Eingabe" was checked, unchecking emits toggled, and CB_ManuellClick turns
    // editing off again.
    manuell_->setChecked(false);
}

void TFo_Eigenueberwachung::Jahr_zeigen() {
    jahrtext_->setText(QString::number(jahr_->value()));
}

void TFo_Eigenueberwachung::Tabelle_zeigen() {
    // Iterates over e_.tabelle's own size and creates missing items. zeigt_ is set around the loop
    // so cellChanged ignores these writes.
    zeigt_ = true;
    for (int r = 0; r < e_.tabelle.Zeilen(); ++r)
        for (int c = 0; c < e_.tabelle.Spalten(); ++c) {
            auto* item = tabelle_->item(r, c);
            if (!item)
                tabelle_->setItem(r, c, item = new QTableWidgetItem);
            item->setText(q(e_.tabelle.zelle(r, c)));
        }
    zeigt_ = false;
}

void TFo_Eigenueberwachung::Variablen_zeigen() {
    for (int k = 0; k < kEigenZeilen; ++k) {
        // Folge[k] is a 1-based index into Variablen, and 0 marks an empty row. For example,
        // Folge[2] = 5 shows Variablen[4] in row 2, and its Index column shows 5.
        const int index = e_.variablen.Folge[std::size_t(k)];
        const monat::IntVarSatz* v =
            index > 0 ? &e_.variablen.Variablen[std::size_t(index - 1)] : nullptr;
        variablen_->setItem(k, 0, new QTableWidgetItem(v ? q(v->Name) : QString()));
        variablen_->setItem(k, 1, new QTableWidgetItem(v ? q(v->Einheit) : QString()));
        variablen_->setItem(k, 2, new QTableWidgetItem(QString::number(index)));
    }
}

void TFo_Eigenueberwachung::Variablen_neu_laden() {
    e_.Variablen_laden();
    Variablen_zeigen();
}

void TFo_Eigenueberwachung::Tabellenzeile_geklickt(int zeile) {
    // Row 0 is the heading and is ignored.
    if (zeile < 1 || zeile > kEigenZeilen)
        return;
    zeile_ = zeile;
    tabelle_->selectRow(zeile);
    variablen_->clearSelection();
    if (e_.tabelle.zelle(zeile, kSpalteBindung).empty())
        return;
    // The bound variable is found by matching bindungen[zeile - 1].ixIntern against Folge. Nothing
    // is selected when the binding cell is empty or ixIntern is 0.
    const int k = e_.bindungen[std::size_t(zeile - 1)].ixIntern;
    for (int r = 0; r < kEigenZeilen; ++r)
        if (k > 0 && e_.variablen.Folge[std::size_t(r)] == k)
            variablen_->selectRow(r);
}

void TFo_Eigenueberwachung::Variable_geklickt(int zeile) {
    // Needs a chosen left row. An empty right row has Folge 0 and so binds 0, the same as "Bindung
    // aufheben".
    if (zeile_ < 1 || zeile < 0 || zeile >= kEigenZeilen)
        return;
    e_.binden(zeile_, e_.variablen.Folge[std::size_t(zeile)]);
}

void TFo_Eigenueberwachung::Bt_AufhebenClick() {
    variablen_->clearSelection();
    e_.binden(zeile_, 0);
}

void TFo_Eigenueberwachung::Bt_EinfuegenClick() {
    // The month index is 0-based, so 1 is added to get months 1 to 12.
    e_.Berichtswerte_einfuegen(monat_->currentIndex() + 1, ueberschreiben_->isChecked());
    Tabelle_zeigen();
}

void TFo_Eigenueberwachung::CB_ManuellClick(bool an) {
    tabelle_->setEditTriggers(an ? QAbstractItemView::AllEditTriggers
                                 : QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(an ? QAbstractItemView::SelectItems
                                      : QAbstractItemView::SelectRows);
    // Switching on marks e_ as changed even before any cell is edited.
    if (an)
        e_.geaendert = true;
}

void TFo_Eigenueberwachung::Neue_Datei() {
    // e_.jahr follows the spin only when the file was created; the table is redrawn either way.
    if (e_.Neue_Datei(jahr_->value()))
        e_.jahr = jahr_->value();
    Tabelle_zeigen();
}

bool TFo_Eigenueberwachung::Datei_oeffnen(const std::filesystem::path& datei) {
    const bool ok = e_.Datei_oeffnen(datei);
    // Redrawn even when opening fails, so the table shows whatever e_ now holds.
    Tabelle_zeigen();
    return ok;
}

bool TFo_Eigenueberwachung::Excel_speichern(const std::filesystem::path& datei) {
    return e_.Excel_schreiben(datei);
}

bool TFo_Eigenueberwachung::Hochladedatei_speichern(const std::filesystem::path& datei) {
    return e_.Hochladedatei_schreiben(datei);
}

void TFo_Eigenueberwachung::closeEvent(QCloseEvent* ev) {
    // A newly created table is saved without asking; otherwise saving needs a "yes". Nothing is
    // saved while e_.jahr is not positive, the save uses e_.jahr rather than the spin, and the
    // close is never refused.
    if (e_.jahr > 0 &&
        (e_.neu_erzeugt || (e_.geaendert && u_.dialoge.frage("Änderungen speichern ?"))))
        e_.Tabelle_speichern(e_.jahr);
    QDialog::closeEvent(ev);
}

} // namespace tavona::ekvo
