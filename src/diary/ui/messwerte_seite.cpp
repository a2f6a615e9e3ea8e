/*
 * Shows one day's parameter list and runs value entry for it, as a thin view over `Tageseingabe`
 * (`eingabe_`), which holds the day, the rows, the mode and the entered values. Clicks, keys and
 * mode commands go to `eingabe_` first; then `Liste_zeichnen` rebuilds the list, the date and the
 * mode caption from what it holds, and `Refresh_Anzeige` updates the group box and the labels.
 * `Modus_nach` runs after every mode change: it enables the value field, runs the one-minute timer
 * only while editing and emits `Bearbeitung_geaendert` only when the edit state flips.
 */
#include "diary/ui/messwerte_seite.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "diary/schnelleingabe.h"
#include "diary/ui/schnelleingabe_fenster.h"
#include "remarks/ui/bemerkungen_zeigen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavona::tagebuch {
namespace {

// Colours are packed with red in the low byte, then green, then blue, so 0x0000FF gives pure red
// and 0xFF0000 pure blue.
QColor rgb(Farbe f) {
    return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The caption colour of each mode; a locked day is blue whatever the mode.
QColor Moduskaption_Farbe(const Tageseingabe& e) {
    if (e.gesperrt())
        return Qt::blue;
    // Change mode is dark red, new entry is green, and read mode drops through to black.
    switch (e.modus()) {
    case Modus::Aendern:
        return QColor(192, 0, 0);
    case Modus::Neueingabe:
        return QColor(0, 128, 0);
    case Modus::Lesen:
        break;
    }
    return Qt::black;
}

} // namespace

Messwerte_Seite::Messwerte_Seite(Eingabeumgebung umgebung, QWidget* eltern)
    : QWidget(eltern), u_(umgebung), eingabe_(std::move(umgebung)) {
    bauen();
    // One tick per minute; the timer is only started by `Modus_nach` while an edit mode is open.
    timerModus_.setInterval(60000);
    connect(&timerModus_, &QTimer::timeout, this, [this] {
        eingabe_.Minute_vergangen();
        // The tick can change the mode, so the page redraws and updates the field and the timer
        // through `Modus_nach`.
        Modus_nach();
    });
}

void Messwerte_Seite::bauen() {
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    panelDate_ = new QLabel(this);
    QFont gross = panelDate_->font();
    gross.setPointSize(gross.pointSize() + 3);
    gross.setBold(true);
    panelDate_->setFont(gross);
    panelModus_ = new QLabel(q(eingabe_.Moduskaption()), this);
    panelModus_->setFont(gross);
    kopf->addWidget(panelDate_);
    kopf->addStretch();
    kopf->addWidget(panelModus_);
    anlagenmarke_ = new QLabel(this);
    anlagenmarke_->setFont(gross);
    kopf->addWidget(anlagenmarke_);
    spalte->addLayout(kopf);

    auto* auswahl = new QHBoxLayout;
    gruppe_ = new QComboBox(this);
    gruppe_->setToolTip(QStringLiteral("Aktuellle Gruppe"));
    gruppe_->setMinimumWidth(200);
    labelGruppe_ = new QLabel(QStringLiteral("Gruppe: "), this);
    labelWert_ = new QLabel(QStringLiteral("  Wert: "), this);
    labelName_ = new QLabel(this);
    xOption_ = new QComboBox(this);
    xOption_->addItem(QStringLiteral("(Vortag)"));
    selektiv_ = new QCheckBox(QStringLiteral("Selektive Anzeige"), this);
    selektiv_->setVisible(false);
    auswahl->addWidget(gruppe_);
    auswahl->addWidget(labelGruppe_);
    auswahl->addWidget(labelWert_);
    auswahl->addWidget(labelName_, 1);
    auswahl->addWidget(selektiv_);
    auswahl->addWidget(xOption_);
    spalte->addLayout(auswahl);

    messnam_ = new QListWidget(this);
    QFont fest(QStringLiteral("DejaVu Sans Mono"));
    fest.setBold(true);
    messnam_->setFont(fest);
    // The list and the value field pass their key presses through `eventFilter`.
    messnam_->installEventFilter(this);
    spalte->addWidget(messnam_, 1);

    auto* eingabe = new QHBoxLayout;
    messwert_ = new QLineEdit(this);
    messwert_->setToolTip(QStringLiteral("<Esc>=Abbrechen,  <Entf>=Löschen  <Eingabe>=Übernehmen"));
    // The field stays disabled until `Modus_nach` sees an edit mode.
    messwert_->setEnabled(false);
    messwert_->setMinimumWidth(220);
    messwert_->installEventFilter(this);
    messwert_->setContextMenuPolicy(Qt::CustomContextMenu);
    bemerkung_ = new QPushButton(QStringLiteral("Bemerkung"), this);
    eingabe->addWidget(messwert_);
    eingabe->addStretch();
    eingabe->addWidget(bemerkung_);
    spalte->addLayout(eingabe);
    alias_ = new QListWidget(this);
    alias_->setMaximumHeight(140);
    alias_->setVisible(false);
    spalte->addWidget(alias_);

    // The remarks of the shown day's month; typing them keeps the edit mode alive.
    connect(bemerkung_, &QPushButton::clicked, this, [this] {
        bemerkung::Bemerkung_zeigen(
            {u_.sitzung, u_.server, u_.dialoge}, eingabe_.Bearbeitung(),
            [this] { eingabe_.Aktivitaet(); }, this);
    });
    // `currentRowChanged` also fires when code sets the row, so redraws block the list's signals
    // to keep `Zeile_geklickt` from clearing the field.
    connect(messnam_, &QListWidget::currentRowChanged, this, &Messwerte_Seite::Zeile_geklickt);
    connect(messnam_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { Zeile_doppelt(messnam_->row(i)); });
    // `activated` fires only on user choice, so `Refresh_Anzeige` can set the box without jumping
    // the list.
    connect(gruppe_, &QComboBox::activated, this, &Messwerte_Seite::Gruppe_gewaehlt);
    connect(selektiv_, &QCheckBox::toggled, this, &Messwerte_Seite::Selektiv_umschalten);
    connect(alias_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { Schluessel_gewaehlt(alias_->row(i)); });
    connect(messwert_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menue(this);
        menue.addAction(QStringLiteral("Schlüsselwerte anzeigen"), this,
                        &Messwerte_Seite::Schluesselwerte_zeigen);
        menue.exec(messwert_->mapToGlobal(p));
    });
}

void Messwerte_Seite::Farben_setzen() {
    // "Hauptfenster" colours the page's panel and the focused value field.
    const QColor fokus = rgb(u_.tavona_ini.lies(tavona_ini::FarbeP5));
    setAutoFillBackground(true);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, fokus);
    setPalette(panel);
    messwert_->setStyleSheet(
        QStringLiteral("QLineEdit:focus { background: %1; }").arg(fokus.name()));
    // Redrawing applies the block colours, which `Liste_zeichnen` reads from the settings on each
    // pass.
    Liste_zeichnen();
}

void Messwerte_Seite::Anlage_geladen() {
    eingabe_.Anlage_geladen();
    {
        // Blocked so that unchecking does not run `Selektiv_umschalten` for a plant that was just
        // loaded.
        const QSignalBlocker stumm(selektiv_);
        selektiv_->setChecked(false);
    }
    selektiv_->setVisible(u_.katalog.Selektionsliste);
    anlagenmarke_->setText(q(eingabe_.Anlagenmarke()));
    gruppe_->setEnabled(true);
    // The blocker stays in force until the method returns, which also covers the redraw in
    // `Modus_nach`.
    const QSignalBlocker stumm(gruppe_);
    gruppe_->clear();
    const auto& k = u_.katalog.katalog;
    // Groups appear in catalogue order, each with its number as item data; empty groups are left
    // out, so `findData` in `Refresh_Anzeige` finds no entry for them.
    for (int nummer : k.Gruppenfolge())
        if (!k.gruppe(nummer).Mitglieder.empty())
            gruppe_->addItem(q(k.gruppe(nummer).Name).trimmed(), nummer);
    messnam_->clear();
    Modus_nach();
}

void Messwerte_Seite::Lies_und_aktualisiere_ListBox() {
    eingabe_.Lies_und_aktualisiere();
    Liste_zeichnen();
}

void Messwerte_Seite::Lies_und_Init() {
    Lies_und_aktualisiere_ListBox();
    Listenzeilen_merken();
}

// The number of rows the list shows is kept in the settings for the reports
// that print the day view.
void Messwerte_Seite::Listenzeilen_merken() {
    const int hoehe = messnam_->sizeHintForRow(0);
    // Nothing is stored for a hidden page or when the list has no measurable row.
    if (hoehe <= 0 || !isVisible())
        return;
    // For example, a 400-pixel viewport with 20-pixel rows gives 20; the setting is written only
    // when that number changes.
    const int zeilen = messnam_->viewport()->height() / hoehe;
    if (zeilen != u_.tavona_ini.lies(tavona_ini::ListboxZeilen))
        u_.tavona_ini.schreibe(tavona_ini::ListboxZeilen, zeilen);
}

void Messwerte_Seite::Liste_zeichnen() {
    // Blocking keeps `clear` and `setCurrentRow` below from reaching `Zeile_geklickt`.
    const QSignalBlocker stumm(messnam_);
    messnam_->clear();
    if (!eingabe_.geladen()) {
        // Without a loaded day, only the date placeholder and the mode caption are updated.
        panelDate_->setText(QStringLiteral("?????????"));
        Modus_zeigen();
        return;
    }
    const Datum d = Datum_dekodieren(eingabe_.Satzdatum());
    // The day is padded to two digits, so day 5 shows as "05.", followed by the month name and the
    // year.
    panelDate_->setText(QStringLiteral("%1. %2 %3")
                            .arg(d.tag, 2, 10, QLatin1Char('0'))
                            .arg(q(Monatsname(d.monat)))
                            .arg(d.jahr));
    const auto& k = u_.katalog.katalog;
    const bool farbig = u_.tavona_ini.lies(tavona_ini::Farbe_wechseln);
    const QColor block1 = rgb(u_.tavona_ini.lies(tavona_ini::Block1));
    const QColor block2 = rgb(u_.tavona_ini.lies(tavona_ini::Block2));
    const auto& folge = k.Gruppenfolge();
    for (const auto& zeile : eingabe_.Zeilen()) {
        auto* element = new QListWidgetItem(q(zeile.text), messnam_);
        // The item keeps its parameter index in `Qt::UserRole`, because the row text does not
        // carry it reliably.
        element->setData(Qt::UserRole, zeile.index);
        if (farbig) {
            // Groups at odd places of the group order in one colour, at even places in the other.
            const int gruppe = k.parameter(zeile.index).Gruppe;
            // The colour follows the group's position in the order, not its number: position 0
            // gets `block1`, position 1 gets `block2`. A group missing from the order gets the
            // order's length as its position.
            const auto platz = std::find(folge.begin(), folge.end(), gruppe) - folge.begin();
            element->setForeground(platz % 2 == 0 ? block1 : block2);
        }
    }
    messnam_->setCurrentRow(eingabe_.aktuelle_Zeile());
    Modus_zeigen();
    Refresh_Anzeige();
}

void Messwerte_Seite::Modus_zeigen() {
    panelModus_->setText(q(eingabe_.Moduskaption()));
    QPalette p = panelModus_->palette();
    p.setColor(QPalette::WindowText, Moduskaption_Farbe(eingabe_));
    panelModus_->setPalette(p);
}

void Messwerte_Seite::Refresh_Anzeige() {
    const int index = eingabe_.AktInd();
    const int gruppe = eingabe_.aktuelle_Gruppe();
    const QSignalBlocker stumm(gruppe_);
    // If the current group is not in the box, `findData` returns -1 and the box shows no
    // selection.
    gruppe_->setCurrentIndex(gruppe_->findData(gruppe));
    labelGruppe_->setText(QStringLiteral("Gruppe: %1").arg(gruppe));
    labelWert_->setText(QStringLiteral("  Wert: %1").arg(index));
    const auto* eintrag = u_.katalog.katalog.eintrag_von(index);
    // The name label stays empty when the catalogue has no entry for the index.
    labelName_->setText(eintrag ? q(eintrag->Name).trimmed() : QString());
}

void Messwerte_Seite::Zeile_geklickt(int zeile) {
    // A cleared list reports row -1, which is ignored.
    if (zeile < 0)
        return;
    alias_->setVisible(false);
    messwert_->clear();
    eingabe_.Zeile_waehlen(zeile);
    Refresh_Anzeige();
    messwert_->setText(q(eingabe_.Feldtext()));
}

void Messwerte_Seite::Zeile_doppelt(int zeile) {
    alias_->setVisible(false);
    {
        // Blocked so that `Zeile_geklickt` does not also run and clear the field.
        const QSignalBlocker stumm(messnam_);
        messnam_->setCurrentRow(zeile);
    }
    eingabe_.Zeile_waehlen(zeile);
    Refresh_Anzeige();
    Schluesselwerte_zeigen();
    // In read mode the key values are still shown, but the field is not filled and does not take
    // focus.
    if (!eingabe_.Bearbeitung())
        return;
    messwert_->setText(q(eingabe_.Feldtext()));
    messwert_->setFocus();
    messwert_->selectAll();
}

void Messwerte_Seite::Schluesselwerte_zeigen() {
    const auto werte = eingabe_.Schluesselwerte();
    alias_->clear();
    for (const auto& w : werte)
        alias_->addItem(q(w));
    // The alias list is hidden when the parameter has no key values.
    alias_->setVisible(!werte.empty());
}

void Messwerte_Seite::Schluessel_gewaehlt(int zeile) {
    // Key values are taken only while the field is enabled, which is only in an edit mode.
    if (!messwert_->isEnabled() || zeile < 0)
        return;
    // The chosen row number becomes the entry: clicking the third key value enters "2". It is then
    // submitted as if Enter had been pressed.
    messwert_->setText(QString::number(zeile));
    alias_->setVisible(false);
    T_MesswertKeyPress();
}

void Messwerte_Seite::Gruppe_gewaehlt(int position) {
    // The list's signal is not blocked here, so moving to the group's first row runs
    // `Zeile_geklickt`; a result of -1 means no row and leaves the list unchanged.
    const int zeile = eingabe_.erste_Zeile_der_Gruppe(gruppe_->itemData(position).toInt());
    if (zeile >= 0)
        messnam_->setCurrentRow(zeile);
}

void Messwerte_Seite::Selektiv_umschalten(bool an) {
    // `eingabe_` may refuse selective display, and the box is then unchecked quietly, without
    // running this method again.
    if (an && !eingabe_.Selektive_Anzeige(true)) {
        const QSignalBlocker stumm(selektiv_);
        selektiv_->setChecked(false);
        return;
    }
    if (!an)
        eingabe_.Selektive_Anzeige(false);
    // The group box is off while selective display is on, because the groups are not used for
    // jumping then.
    gruppe_->setEnabled(!an);
    eingabe_.Display_New();
    Liste_zeichnen();
}

void Messwerte_Seite::T_MesswertKeyPress() {
    // The list is redrawn first; after that, the returned follow-up either does nothing, hands
    // focus back to the list, or opens the given row as a double click would.
    const auto folge = eingabe_.Eingabe(messwert_->text().toStdString());
    Liste_zeichnen();
    switch (folge.art) {
    case Eingabefolge::nichts:
        break;
    case Eingabefolge::Liste:
        messnam_->setFocus();
        break;
    case Eingabefolge::Zeile_zeigen:
        Zeile_doppelt(folge.zeile);
        break;
    }
}

bool Messwerte_Seite::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only key presses are handled here; every other event goes to the base filter.
    if (ereignis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Each key press on either widget counts as activity for `eingabe_`, as it does in the remarks
    // dialog.
    eingabe_.Aktivitaet();
    if (objekt == messnam_)
        return Listentaste(taste);
    // Escape leaves the typed text unsubmitted and only moves focus back to the list.
    if (objekt == messwert_ && taste == Qt::Key_Escape) {
        messnam_->setFocus();
        return true;
    }
    if (objekt == messwert_ && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        T_MesswertKeyPress();
        return true;
    }
    // Other keys reach the field and are typed as usual.
    return false;
}

// Enter opens the value field in an edit mode; Left and Right change the day
// and keep the row; the other keys move the selection as usual.
bool Messwerte_Seite::Listentaste(int taste) {
    switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is swallowed even in read mode, where it does nothing.
        if (eingabe_.Bearbeitung())
            Zeile_doppelt(messnam_->currentRow());
        return true;
    case Qt::Key_Left:
        Vorheriger_Tag();
        return true;
    case Qt::Key_Right:
        Naechster_Tag();
        return true;
    default:
        return false;
    }
}

void Messwerte_Seite::Vorheriger_Tag() {
    messwert_->clear();
    // The list is redrawn only if the day changed, but `Tag_gezeigt` is emitted either way, with
    // the session's current date.
    if (eingabe_.Vorheriger_Tag())
        Liste_zeichnen();
    emit Tag_gezeigt(u_.sitzung.aktuelles_Datum);
}

void Messwerte_Seite::Naechster_Tag() {
    messwert_->clear();
    if (eingabe_.Naechster_Tag())
        Liste_zeichnen();
    emit Tag_gezeigt(u_.sitzung.aktuelles_Datum);
}

void Messwerte_Seite::Tag_waehlen(double datum) {
    messwert_->clear();
    if (eingabe_.Tag_waehlen(datum))
        Liste_zeichnen();
    emit Tag_gezeigt(u_.sitzung.aktuelles_Datum);
}

void Messwerte_Seite::Lesen1() {
    eingabe_.Lesen();
    Modus_nach();
}

void Messwerte_Seite::Bearbeitung_beenden() {
    eingabe_.Bearbeitung_beenden();
    Modus_nach();
}

void Messwerte_Seite::Aendern1Click() {
    eingabe_.Aendern();
    Modus_nach();
}

void Messwerte_Seite::Neueingabe1Click() {
    if (eingabe_.Neueingabe())
        messwert_->setText(QStringLiteral("0"));
    Modus_nach();
}

void Messwerte_Seite::Speichern() {
    eingabe_.Speichern();
}

void Messwerte_Seite::Schnelleingabe(const QString& anlagenname) {
    // The quick-entry grid opens only after `Schnelleingabe_freigeben` allows it; selective
    // display is one of its inputs.
    if (!Schnelleingabe_freigeben(u_.rechte, u_.sitzung, u_.dialoge, u_.Anmeldedialog,
                                  selektiv_->isChecked()))
        return;
    TFo_QGrid grid({u_.sitzung, u_.server, u_.dialoge, u_.protokoll, u_.katalog.katalog},
                   anlagenname, this);
    grid.exec();
    // The grid may have changed values of the shown day, so the day is read again and redrawn.
    Lies_und_aktualisiere_ListBox();
}

// After a mode command: the list, the value field, the list hint and the
// time-out follow the mode, and the window hears when editing began or ended.
void Messwerte_Seite::Modus_nach() {
    const bool bearbeitung = eingabe_.Bearbeitung();
    const QString text = messwert_->text();
    Liste_zeichnen();
    messwert_->setEnabled(bearbeitung);
    messwert_->setText(text);
    messnam_->setToolTip(bearbeitung ? QStringLiteral("Doppel-Klick mit der Maustaste oder "
                                                      "<Eingabe>-Taste, um in das Eingabefeld zu "
                                                      "gelangen ..")
                                     : QString());
    // The timer is started only if it is not already running, so a mode command does not restart
    // the current minute.
    if (bearbeitung && !timerModus_.isActive())
        timerModus_.start();
    if (!bearbeitung)
        timerModus_.stop();
    // `bearbeitung_gemeldet_` starts false, so the first edit mode emits true and repeated
    // commands in the same state emit nothing.
    if (bearbeitung != bearbeitung_gemeldet_) {
        bearbeitung_gemeldet_ = bearbeitung;
        emit Bearbeitung_geaendert(bearbeitung);
    }
    if (!bearbeitung && isVisible())
        messnam_->setFocus();
}

} // namespace tavona::tagebuch
