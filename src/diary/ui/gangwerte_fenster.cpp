/*
 * Lets the user edit one hydrograph series in a table dialog whose model is `linie_`, with row i
 * always mirroring `linie_.werte[i]`. Cell edits go through Gangfeld_setzen and are redrawn from
 * the stored value; changes the code makes itself are wrapped in signal blockers so they do not
 * loop back into Zelle_geaendert. geaendert_setzen keeps the dirty flag and the file label in
 * step. New, Open and Close first pass through Aenderungen_abfragen, which may save.
 */
#include "diary/ui/gangwerte_fenster.h"

#include "core/ui/dateidialoge.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace tavona::tagebuch {
namespace {

// Column s is shown and edited as Gangfeld(s); the last column holds the value and is
// right-aligned.
constexpr int kSpalten = 3;
// Lines named one by one when a file has unreadable lines; more are counted.
constexpr std::size_t kGenannteFehler = 10;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::filesystem::path Pfad(const QString& pfad) {
    return std::filesystem::path(pfad.toStdString());
}

// Example: with 12 bad lines, the first 10 are listed with their line numbers, followed by "...
// und 2 weitere.".
std::string Fehlerliste(const QString& pfad, const std::vector<Gangfehler>& fehler) {
    std::string text = "In der Datei " + pfad.toStdString() + " konnten " +
                       std::to_string(fehler.size()) +
                       " Zeilen nicht gelesen werden. Sie wurden nicht übernommen:";
    for (std::size_t i = 0; i < std::min(fehler.size(), kGenannteFehler); ++i)
        text += "\r\nZeile " + std::to_string(fehler[i].zeile) + " : " + fehler[i].text;
    if (fehler.size() > kGenannteFehler)
        text += "\r\n... und " + std::to_string(fehler.size() - kGenannteFehler) + " weitere.";
    return text + "\r\nBeim Speichern fehlen diese Zeilen in der Datei.";
}

} // namespace

TFo_Gangwerte::TFo_Gangwerte(Dialoge& dialoge, std::filesystem::path ordner, double heute,
                             QWidget* eltern)
    : QDialog(eltern), dialoge_(dialoge), ordner_(std::move(ordner)), heute_(heute) {
    oberflaeche_bauen();
    // Starts with an empty series and no file, so the label reads "(neu, noch nicht gespeichert)"
    // and nothing counts as changed.
    anzeigen({}, {});
}

void TFo_Gangwerte::oberflaeche_bauen() {
    setWindowTitle(QStringLiteral("Ganglinie - Eingabe der Werte"));
    auto* spalte = new QVBoxLayout(this);

    auto* kopf = new QGridLayout;
    dateiLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    einheit_ = new QLineEdit(this);
    einheit_->setMaximumWidth(120);
    kopf->addWidget(dateiLabel_, 0, 0, 1, 4);
    kopf->addWidget(new QLabel(QStringLiteral("Messstelle / Name :"), this), 1, 0);
    kopf->addWidget(name_, 1, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Einheit :"), this), 1, 2);
    kopf->addWidget(einheit_, 1, 3);
    spalte->addLayout(kopf);
    // textEdited fires only on typing, not on the setText calls in anzeigen, so loading a file
    // does not mark the table as changed.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        linie_.name = t.toStdString();
        geaendert_setzen(true);
    });
    connect(einheit_, &QLineEdit::textEdited, this, [this](const QString& t) {
        linie_.einheit = t.toStdString();
        geaendert_setzen(true);
    });

    tabelle_ = new QTableWidget(0, kSpalten, this);
    tabelle_->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Wert")});
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // itemChanged also fires for setText from code, which is why every change the code makes to
    // the cells is done under a QSignalBlocker.
    connect(tabelle_, &QTableWidget::itemChanged, this, &TFo_Gangwerte::Zelle_geaendert);
    spalte->addWidget(tabelle_, 1);

    auto knopf = [this](const char* text) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        // Keeps Enter in a cell or line edit from pressing whichever button was last focused.
        k->setAutoDefault(false);
        return k;
    };
    neu_ = knopf("Neu");
    oeffnen_ = knopf("Öffnen...");
    speichern_ = knopf("Speichern");
    speichernUnter_ = knopf("Speichern unter...");
    einfuegen_ = knopf("Zeile einfügen");
    loeschen_ = knopf("Zeile löschen");
    sortieren_ = knopf("Nach Zeit sortieren");
    schliessen_ = knopf("Schließen");
    auto* datei = new QHBoxLayout;
    for (auto* k : {neu_, oeffnen_, speichern_, speichernUnter_})
        datei->addWidget(k);
    datei->addStretch();
    auto* zeilen = new QHBoxLayout;
    for (auto* k : {einfuegen_, loeschen_, sortieren_})
        zeilen->addWidget(k);
    zeilen->addStretch();
    zeilen->addWidget(schliessen_);
    spalte->addLayout(datei);
    spalte->addLayout(zeilen);

    connect(neu_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_NeuClick);
    connect(oeffnen_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_OeffnenClick);
    connect(speichern_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_SpeichernClick);
    connect(speichernUnter_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_SpeichernUnterClick);
    connect(einfuegen_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_EinfuegenClick);
    connect(loeschen_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_LoeschenClick);
    connect(sortieren_, &QPushButton::clicked, this, &TFo_Gangwerte::Bt_SortierenClick);
    // Goes through the overridden reject, so unsaved changes are asked about before closing.
    connect(schliessen_, &QPushButton::clicked, this, &TFo_Gangwerte::reject);
    resize(560, 520);
}

void TFo_Gangwerte::anzeigen(Ganglinie linie, const QString& datei) {
    linie_ = std::move(linie);
    datei_ = datei;
    name_->setText(Q(linie_.name));
    einheit_->setText(Q(linie_.einheit));
    {
        // Resizes the table to the new series without letting Zelle_geaendert run while rows and
        // `linie_.werte` still differ in count.
        const QSignalBlocker stumm(tabelle_);
        tabelle_->setRowCount(int(linie_.werte.size()));
    }
    // Zeile_zeigen also creates the cells of rows that have none yet.
    for (int z = 0; z < tabelle_->rowCount(); ++z)
        Zeile_zeigen(z);
    geaendert_setzen(false);
}

void TFo_Gangwerte::Zeile_zeigen(int zeile) {
    // Writing the cell texts must not re-enter Zelle_geaendert, which would parse them back into
    // `linie_`.
    const QSignalBlocker stumm(tabelle_);
    for (int s = 0; s < kSpalten; ++s) {
        auto* zelle = tabelle_->item(zeile, s);
        if (!zelle) {
            zelle = new QTableWidgetItem;
            zelle->setTextAlignment(s == kSpalten - 1 ? Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignCenter);
            tabelle_->setItem(zeile, s, zelle);
        }
        zelle->setText(Q(Gangfeld_als_Text(linie_.werte[std::size_t(zeile)], Gangfeld(s))));
    }
}

void TFo_Gangwerte::geaendert_setzen(bool geaendert) {
    geaendert_ = geaendert;
    const QString name = datei_.isEmpty() ? QStringLiteral("(neu, noch nicht gespeichert)")
                                          : QDir::toNativeSeparators(datei_);
    dateiLabel_->setText(QStringLiteral("Datei : ") + name +
                         (geaendert ? QStringLiteral("  *geändert*") : QString()));
}

void TFo_Gangwerte::Zelle_geaendert(QTableWidgetItem* zelle) {
    const int zeile = zelle->row();
    auto& wert = linie_.werte[std::size_t(zeile)];
    // The old value is kept so that retyping the same text, or a refused entry, does not mark the
    // table as changed.
    const Gangwert vorher = wert;
    if (const auto fehler =
            Gangfeld_setzen(wert, Gangfeld(zelle->column()), zelle->text().toStdString()))
        dialoge_.meldung(*fehler);
    // The cell shows what is stored: the value as written, or the old one.
    Zeile_zeigen(zeile);
    if (wert != vorher)
        geaendert_setzen(true);
}

bool TFo_Gangwerte::Datei_oeffnen(const QString& pfad) {
    const auto gelesen = Ganglinie_laden(Pfad(pfad));
    if (!gelesen) {
        dialoge_.meldung("Die Datei " + pfad.toStdString() + " kann nicht gelesen werden !");
        return false;
    }
    anzeigen(gelesen->ganglinie, pfad);
    // Reported only after the readable lines are shown; the unreadable lines are dropped from
    // `linie_` and so from the next save.
    if (!gelesen->fehler.empty())
        dialoge_.meldung(Fehlerliste(pfad, gelesen->fehler));
    return true;
}

bool TFo_Gangwerte::Datei_speichern(const QString& pfad) {
    if (!Ganglinie_speichern(Pfad(pfad), linie_)) {
        dialoge_.meldung("Die Datei " + pfad.toStdString() + " kann nicht gespeichert werden !");
        return false;
    }
    datei_ = pfad;
    geaendert_setzen(false);
    return true;
}

void TFo_Gangwerte::Bt_NeuClick() {
    if (Aenderungen_abfragen())
        anzeigen({}, {});
}

void TFo_Gangwerte::Bt_OeffnenClick() {
    if (!Aenderungen_abfragen())
        return;
    // Appending an empty name gives the folder with a trailing separator, so the dialog opens
    // inside it.
    const QString datei = tavona::Datei_oeffnen(
        this, QStringLiteral("Ganglinie öffnen"), ordner_ / "",
        QStringLiteral("Ganglinien (*.GNG *.gng *.TXT *.txt);;Alle Dateien (*)"));
    if (!datei.isEmpty())
        Datei_oeffnen(datei);
}

bool TFo_Gangwerte::Bt_SpeichernClick() {
    // Without a current file this falls back to "Speichern unter". False on a cancelled or failed
    // save tells Aenderungen_abfragen not to leave the table.
    return datei_.isEmpty() ? Bt_SpeichernUnterClick() : Datei_speichern(datei_);
}

bool TFo_Gangwerte::Bt_SpeichernUnterClick() {
    const std::filesystem::path vorschlag =
        datei_.isEmpty() ? ordner_ / "GANGLINIE.GNG" : std::filesystem::path(datei_.toStdString());
    const QString datei = Speichern_unter(
        this, QStringLiteral("Ganglinie speichern unter"), vorschlag,
        QStringLiteral("Ganglinien (*.GNG);;Textdateien (*.TXT)"), QStringLiteral("GNG"));
    // An empty name means the dialog was cancelled, and nothing is written.
    return !datei.isEmpty() && Datei_speichern(datei);
}

// The new row below the current one takes its date and time, ready for the value.
void TFo_Gangwerte::Bt_EinfuegenClick() {
    // Example: with row 2 current, the new row is inserted as row 3 with row 2's date and minute.
    // With no current row (-1), it is appended with `heute_` and minute 0.
    const int aktuell = tabelle_->currentRow();
    Gangwert neu{heute_, 0, -999.0};
    if (aktuell >= 0) {
        neu.datum = linie_.werte[std::size_t(aktuell)].datum;
        neu.minute = linie_.werte[std::size_t(aktuell)].minute;
    }
    const int zeile = aktuell >= 0 ? aktuell + 1 : tabelle_->rowCount();
    linie_.werte.insert(linie_.werte.begin() + zeile, neu);
    {
        const QSignalBlocker stumm(tabelle_);
        tabelle_->insertRow(zeile);
    }
    Zeile_zeigen(zeile);
    // Puts the cursor on the value cell of the new row.
    tabelle_->setCurrentCell(zeile, kSpalten - 1);
    geaendert_setzen(true);
}

void TFo_Gangwerte::Bt_LoeschenClick() {
    // selectedIndexes lists every selected cell, and the set keeps each row once. Descending order
    // matters: deleting rows 3 then 1 keeps index 1 valid, while the other order would shift row 3
    // to 2.
    std::set<int, std::greater<>> zeilen;
    for (const QModelIndex& i : tabelle_->selectionModel()->selectedIndexes())
        zeilen.insert(i.row());
    // Without a selection, the current row is deleted.
    if (zeilen.empty() && tabelle_->currentRow() >= 0)
        zeilen.insert(tabelle_->currentRow());
    if (zeilen.empty())
        return;
    const QSignalBlocker stumm(tabelle_);
    for (int z : zeilen) {
        linie_.werte.erase(linie_.werte.begin() + z);
        tabelle_->removeRow(z);
    }
    geaendert_setzen(true);
}

void TFo_Gangwerte::Bt_SortierenClick() {
    // The copy lets an already sorted series stay unmarked. Every row is redrawn because sorting
    // moves values between indexes.
    const auto vorher = linie_.werte;
    Gangwerte_sortieren(linie_.werte);
    for (int z = 0; z < tabelle_->rowCount(); ++z)
        Zeile_zeigen(z);
    if (linie_.werte != vorher)
        geaendert_setzen(true);
}

bool TFo_Gangwerte::Aenderungen_abfragen() {
    if (!geaendert_)
        return true;
    // "Ja" leaves the table only if the save succeeds, "Nein" discards, and "Abbrechen" keeps the
    // table open.
    switch (dialoge_.frage3("Änderungen speichern ?")) {
    case Antwort::Ja:
        return Bt_SpeichernClick();
    case Antwort::Nein:
        return true;
    case Antwort::Abbrechen:
        break;
    }
    return false;
}

void TFo_Gangwerte::reject() {
    // The dialog closes only when the changes were saved or discarded.
    if (Aenderungen_abfragen())
        QDialog::reject();
}

} // namespace tavona::tagebuch
