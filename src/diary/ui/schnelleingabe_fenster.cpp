/*
 * Shows a modal month grid for quick value entry, holding one row per parameter and one column per
 * day. A narrow fixed table on the left (number, name, unit) and a scrolling day table on the
 * right keep their rows aligned through equal row heights, a bottom margin matching the scroll
 * bar, and two-way scroll syncing. A `Schnelleingabe` object (`eingabe_`) holds the parameters and
 * the month's values. The month is read on the first show, each cell edit is passed to
 * `Zelle_aendern`, month buttons refill the day table or close the dialog, and closing is allowed
 * only when `Schliessen` agrees.
 */
#include "diary/ui/schnelleingabe_fenster.h"

#include "catalogue/katalog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

namespace tavona::tagebuch {
namespace {

// Default width in pixels for day columns and for fixed columns that are shown again; the name
// column is three times as wide.
constexpr int kStandardbreite = 64;
constexpr int kSpalteIndex = 0;
constexpr int kSpalteName = 1;
constexpr int kSpalteEinheit = 2;

// Parameter rows alternate, the first one light blue.
QColor Zeilenfarbe(int zeile) {
    return zeile % 2 == 0 ? QColor(223, 235, 255) : QColor(249, 255, 225);
}

QString ohne_Fuellzeichen(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

// Enter in the cell editor stores the text and closes the editor at once,
// then the table moves on; the key goes no further.
class Enterdelegat : public QStyledItemDelegate {
public:
    Enterdelegat(std::function<void()> weiter, QObject* eltern)
        : QStyledItemDelegate(eltern), weiter_(std::move(weiter)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* editor = qobject_cast<QWidget*>(objekt);
        // The delegate installs this filter on each cell editor it creates, so Enter is caught
        // before the editor or the dialog sees it.
        if (editor && ereignis->type() == QEvent::KeyPress && ist_Enter(ereignis)) {
            // Committing writes the text into the item, and that fires `itemChanged` and so
            // `Zelle_geaendert`.
            emit commitData(editor);
            // `NoHint` stops the view from moving on by itself, so only `weiter_` picks the next
            // cell.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            weiter_();
            return true;
        }
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

private:
    static bool ist_Enter(QEvent* ereignis) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        return taste == Qt::Key_Return || taste == Qt::Key_Enter;
    }

    std::function<void()> weiter_;
};

// The day table: Enter moves on, to the next column or to the next row as the
// check box "Enter springt in nächste Spalte" says.
class Eingabetabelle : public QTableWidget {
public:
    Eingabetabelle(std::function<bool()> spaltenweise, QWidget* eltern)
        : QTableWidget(eltern), spaltenweise_(std::move(spaltenweise)) {
        setItemDelegate(new Enterdelegat([this] { weiter(); }, this));
    }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        // Enter pressed without an open editor moves on in the same way.
        if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter)
            return weiter();
        QTableWidget::keyPressEvent(ereignis);
    }

private:
    void weiter() {
        // From cell (2, 5), a checked box leads to (2, 6) and an unchecked box to (3, 5); in the
        // last column or row nothing moves, and neither does it when no cell is current.
        const int zeile = currentRow() + (spaltenweise_() ? 0 : 1);
        const int spalte = currentColumn() + (spaltenweise_() ? 1 : 0);
        if (currentRow() >= 0 && zeile < rowCount() && spalte < columnCount())
            setCurrentCell(zeile, spalte);
    }

    std::function<bool()> spaltenweise_;
};

// Number, name and unit: no scroll bars of its own, and a free strip at the
// bottom where the day table has its horizontal scroll bar, so that the rows
// of both stay side by side.
class Festtabelle : public QTableWidget {
public:
    explicit Festtabelle(QWidget* eltern) : QTableWidget(eltern) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    // The table sets its margins for the headers here; the strip is added after.
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        const QMargins rand = viewportMargins();
        const int streifen = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // `setViewportMargins` triggers another geometry update, so the margin is set only when it
        // differs, which stops the loop.
        if (rand.bottom() != streifen)
            setViewportMargins(rand.left(), rand.top(), rand.right(), streifen);
    }
};

void Tabelle_einrichten(QTableWidget* tabelle) {
    tabelle->verticalHeader()->hide();
    // Both tables use the same row height, so their rows stay level.
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 8);
    tabelle->horizontalHeader()->setDefaultSectionSize(kStandardbreite);
    // A minimum of 0 lets `Spalte_umschalten` hide a column by giving it zero width.
    tabelle->horizontalHeader()->setMinimumSectionSize(0);
    tabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace

TFo_QGrid::TFo_QGrid(Schnelleingabe_Umgebung umgebung, const QString& anlagenname, QWidget* eltern)
    : QDialog(eltern), eingabe_(umgebung) {
    setWindowTitle(QStringLiteral("Schnelleingabe für Anlage ") + anlagenname);
    resize(1000, 620);
    oberflaeche_bauen();
    menue_bauen();
    // The fixed columns are filled here, but the month's values are read only on the first show.
    Festspalten_fuellen(umgebung.katalog);
}

void TFo_QGrid::oberflaeche_bauen() {
    monatslabel_ = new QLabel(QString::fromStdString(eingabe_.Monatstext()), this);
    QFont gross = monatslabel_->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    monatslabel_->setFont(gross);
    vorheriger_ = new QPushButton(QStringLiteral("Vorheriger Monat"), this);
    naechster_ = new QPushButton(QStringLiteral("Nächster Monat"), this);
    enterSpringt_ = new QCheckBox(QStringLiteral("Enter springt in nächste Spalte"), this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(monatslabel_);
    oben->addSpacing(24);
    oben->addWidget(vorheriger_);
    oben->addWidget(naechster_);
    oben->addStretch();
    oben->addWidget(enterSpringt_);
    oben->addSpacing(16);
    oben->addWidget(new QLabel(QStringLiteral("Wert löschen = X"), this));

    fest_ = new Festtabelle(this);
    Tabelle_einrichten(fest_);
    fest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed table takes no focus, so the keyboard stays in the day table.
    fest_->setFocusPolicy(Qt::NoFocus);
    tage_ = new Eingabetabelle([this] { return enterSpringt_->isChecked(); }, this);
    Tabelle_einrichten(tage_);
    tage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The fixed columns follow the rows of the days.
    connect(tage_->verticalScrollBar(), &QScrollBar::valueChanged, fest_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fest_->verticalScrollBar(), &QScrollBar::valueChanged, tage_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(tage_, &QTableWidget::itemChanged, this, &TFo_QGrid::Zelle_geaendert);
    auto* tabellen = new QHBoxLayout;
    tabellen->setSpacing(0);
    tabellen->addWidget(fest_);
    tabellen->addWidget(tage_, 1);

    speichern_ = new QPushButton(QStringLiteral("Speichern"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    // Without auto-default, Enter in the table does not press a dialog button.
    speichern_->setAutoDefault(false);
    zurueck_->setAutoDefault(false);
    vorheriger_->setAutoDefault(false);
    naechster_->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(speichern_);
    unten->addWidget(zurueck_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(tabellen, 1);
    layout->addLayout(unten);

    // Saving keeps the dialog open.
    connect(speichern_, &QPushButton::clicked, this, [this] { eingabe_.Speichern(); });
    // "Zurück" goes through the overridden `reject`, so `Schliessen` decides.
    connect(zurueck_, &QPushButton::clicked, this, &TFo_QGrid::reject);
    connect(vorheriger_, &QPushButton::clicked, this,
            [this] { Monat_wechseln(eingabe_.Vorheriger_Monat()); });
    connect(naechster_, &QPushButton::clicked, this,
            [this] { Monat_wechseln(eingabe_.Naechster_Monat()); });
}

void TFo_QGrid::menue_bauen() {
    auto* leiste = new QMenuBar(this);
    auto* spalten = leiste->addMenu(QStringLiteral("Spalten"));
    spalten->addAction(QStringLiteral("Index ein/ausblenden"), this,
                       [this] { Spalte_umschalten(kSpalteIndex); });
    spalten->addAction(QStringLiteral("Einheit ein/ausblenden"), this,
                       [this] { Spalte_umschalten(kSpalteEinheit); });
    spalten->addSeparator();
    // Sizes scale by 2/3 or 4/3 in integer steps: 64 pixels becomes 42 or 85.
    spalten->addAction(QStringLiteral("Spaltenbreite kleiner"), this,
                       [this] { Tagesbreite_setzen(2, 3); });
    spalten->addAction(QStringLiteral("Spaltenbreite größer"), this,
                       [this] { Tagesbreite_setzen(4, 3); });
    spalten->addAction(QStringLiteral("Spaltenbreite Standard"), this,
                       [this] { Tagesbreite_setzen(0, 1); });
    // The layout is created in `oberflaeche_bauen`, so that method must run before this one.
    layout()->setMenuBar(leiste);
}

QAction* TFo_QGrid::Aktion(const QString& text) const {
    // The search also covers the actions inside menus; the first action with the given text is
    // returned, or null if none matches.
    for (auto* aktion : findChildren<QAction*>())
        if (aktion->text() == text)
            return aktion;
    return nullptr;
}

void TFo_QGrid::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // `gelesen_` limits reading to the first show, so showing the dialog again keeps the edits in
    // the table.
    if (gelesen_)
        return;
    gelesen_ = true;
    eingabe_.Monat_Lesen();
    Tabelle_fuellen();
}

void TFo_QGrid::Festspalten_fuellen(const katalog::Katalog& katalog) {
    const auto& parameter = eingabe_.Parameter();
    fest_->setColumnCount(3);
    fest_->setHorizontalHeaderLabels(
        {QStringLiteral("  Nr."), QStringLiteral("  Name"), QStringLiteral("  Einheit")});
    fest_->setColumnWidth(kSpalteName, 3 * kStandardbreite);
    fest_->setRowCount(int(parameter.size()));
    for (int z = 0; z < int(parameter.size()); ++z) {
        const auto* eintrag = katalog.eintrag_von(parameter[std::size_t(z)]);
        const QString texte[] = {QString::number(parameter[std::size_t(z)]),
                                 ohne_Fuellzeichen(eintrag->Name),
                                 ohne_Fuellzeichen(eintrag->Einheit)};
        for (int s = 0; s < 3; ++s) {
            auto* zelle = new QTableWidgetItem(texte[s]);
            // The number column gets the button colour, while name and unit follow the alternating
            // row colour; every cell shows the name as its tooltip.
            zelle->setBackground(s == kSpalteIndex ? palette().color(QPalette::Button)
                                                   : Zeilenfarbe(z));
            zelle->setToolTip(texte[kSpalteName]);
            fest_->setItem(z, s, zelle);
        }
    }
    Festbreite_anpassen();
}

void TFo_QGrid::Festbreite_anpassen() {
    // The header length is the sum of the column widths: 64 + 192 + 64 gives 320, plus the frame
    // on both sides.
    fest_->setFixedWidth(fest_->horizontalHeader()->length() + 2 * fest_->frameWidth());
}

void TFo_QGrid::Tabelle_fuellen() {
    // `fuellt_` makes `Zelle_geaendert` ignore the `itemChanged` signals raised while the cells
    // are set.
    fuellt_ = true;
    monatslabel_->setText(QString::fromStdString(eingabe_.Monatstext()));
    const int zeilen = int(eingabe_.Parameter().size());
    tage_->clearContents();
    tage_->setRowCount(zeilen);
    tage_->setColumnCount(eingabe_.Tage());
    for (int d = 1; d <= eingabe_.Tage(); ++d) {
        const bool gesperrt = eingabe_.gesperrt(d);
        // Column d - 1 holds day d, headed by that day's number from `Tagnummer`.
        tage_->setHorizontalHeaderItem(
            d - 1, new QTableWidgetItem(QString::number(eingabe_.Tagnummer(d))));
        for (int z = 0; z < zeilen; ++z) {
            auto* zelle = new QTableWidgetItem(QString::fromStdString(eingabe_.Zelle(z, d)));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            zelle->setBackground(Zeilenfarbe(z));
            if (gesperrt) {
                // Cells of a locked day are read-only and greyed out.
                zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
                zelle->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                zelle->setToolTip(QStringLiteral("Tag gesperrt"));
            }
            tage_->setItem(z, d - 1, zelle);
        }
    }
    fuellt_ = false;
}

void TFo_QGrid::Zelle_geaendert(QTableWidgetItem* zelle) {
    if (fuellt_)
        return;
    // The column is turned back into a day number: column 0 is day 1.
    eingabe_.Zelle_aendern(zelle->row(), zelle->column() + 1, zelle->text().toStdString());
}

void TFo_QGrid::Monat_wechseln(Schnelleingabe::Wechsel wechsel) {
    switch (wechsel) {
    case Schnelleingabe::Wechsel::gewechselt:
        Tabelle_fuellen();
        break;
    case Schnelleingabe::Wechsel::schliessen:
        // This closes the dialog directly, without asking `Schliessen`.
        QDialog::reject();
        break;
    case Schnelleingabe::Wechsel::bleibt:
        break;
    }
}

void TFo_QGrid::reject() {
    // Escape, the title-bar close and "Zurück" all arrive here, and the dialog stays open unless
    // `Schliessen` returns true.
    if (eingabe_.Schliessen())
        QDialog::reject();
}

void TFo_QGrid::Spalte_umschalten(int spalte) {
    // A hidden column comes back at the default width, not at its old width.
    fest_->setColumnWidth(spalte, fest_->columnWidth(spalte) == 0 ? kStandardbreite : 0);
    Festbreite_anpassen();
}

// Every day column to width × zaehler / nenner; 0 / 1 is the default width.
void TFo_QGrid::Tagesbreite_setzen(int zaehler, int nenner) {
    for (int s = 0; s < tage_->columnCount(); ++s)
        tage_->setColumnWidth(s, zaehler == 0 ? kStandardbreite
                                              : tage_->columnWidth(s) * zaehler / nenner);
}

} // namespace tavona::tagebuch
