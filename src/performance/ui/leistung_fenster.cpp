/*
 * Implements the dialog that prepares a performance comparison: a period row, five option pages, a
 * grid of the month text and the buttons. On the first show it fills itself from
 * Leistungsvorgaben_lesen and the session date. Choosing a start month loads that month's text
 * into the grid, and each performance limit is written to LIMITS.INI as soon as its edit is
 * finished. " Ansicht" collects the period and the options, runs Leistungsvergleich_erstellen,
 * keeps the result in ergebnis_ and shows the report built from it with the row texts.
 */
#include "performance/ui/leistung_fenster.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "month/monatsdatei.h"
#include "performance/leistungsbericht.h"
#include "performance/leistungstexte.h"
#include "performance/ui/leistungsbericht_zeigen.h"
#include "report/qt/vorlagendatei.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tavona::leistung {
namespace {

// The LIMITS.INI section into which Grenze_geaendert writes LeiGr1..LeiGr4.
constexpr const char* kGrenzwerte = "Leistungsgrenzen";
// Header cells of the month text grid, at columns 2, 4, ..., 14.
constexpr const char* kZulaufkoepfe[] = {"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "Pges", "Nges"};
// Columns 0..14, so column 14 holds the seventh parameter at Spalte(6); Monatstext_zeigen joins
// any further fields into that column.
constexpr int kZulaufspalten = 15;

// The texts hold umlauts, so they are converted from UTF-8 rather than Latin-1.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// An option group whose buttons are numbered from 0 like the items.
QButtonGroup* Auswahl(QGroupBox* box, std::initializer_list<const char*> texte,
                      const char* hinweis = nullptr) {
    // Owned by the box, so it is deleted with the page.
    auto* gruppe = new QButtonGroup(box);
    auto* spalte = new QVBoxLayout(box);
    int nr = 0;
    for (const char* text : texte) {
        auto* knopf = new QRadioButton(u(text), box);
        gruppe->addButton(knopf, nr++);
        spalte->addWidget(knopf);
    }
    if (hinweis)
        box->setToolTip(u(hinweis));
    // The first item starts checked, so checkedId has a valid id before the user chooses.
    gruppe->button(0)->setChecked(true);
    return gruppe;
}

QGroupBox* Gruppe(const char* titel, const char* name, QWidget* eltern) {
    auto* box = new QGroupBox(u(titel), eltern);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The chosen item and whether the user may change it.
void setzen(QButtonGroup* gruppe, const Wahl& w) {
    // An item without a button leaves the checked button as it is; the enabled state still applies
    // to all buttons.
    if (auto* knopf = gruppe->button(w.Element))
        knopf->setChecked(true);
    for (auto* knopf : gruppe->buttons())
        knopf->setEnabled(w.frei);
}

Wahl gewaehlt(const QButtonGroup* gruppe) {
    // An unchecked group, id -1, reads as item 0. Whether the item is free is read from the first
    // button, because setzen enables or disables all buttons alike.
    return {std::max(0, gruppe->checkedId()), gruppe->buttons().front()->isEnabled()};
}

QTableWidgetItem* Zelle(QTableWidget* gitter, int zeile, int spalte) {
    // A QTableWidget cell has no item until one is set, so one is created here and owned by the
    // grid.
    auto* zelle = gitter->item(zeile, spalte);
    if (!zelle) {
        zelle = new QTableWidgetItem;
        gitter->setItem(zeile, spalte, zelle);
    }
    return zelle;
}

// A fixed row 0 and column 0 of headings, as the stage grids have.
void Kopf_setzen(QTableWidget* gitter, int zeile, int spalte, const QString& text) {
    auto* zelle = Zelle(gitter, zeile, spalte);
    zelle->setText(text);
    // Only ItemIsEnabled, so the heading can be neither edited nor selected.
    zelle->setFlags(Qt::ItemIsEnabled);
    zelle->setBackground(gitter->palette().button());
}

QTableWidget* Gitter(int zeilen, int spalten, const char* name, QWidget* eltern) {
    auto* gitter = new QTableWidget(zeilen, spalten, eltern);
    gitter->setObjectName(QString::fromLatin1(name));
    // Headers are hidden because row 0 and column 0 serve as headings.
    gitter->horizontalHeader()->hide();
    gitter->verticalHeader()->hide();
    return gitter;
}

} // namespace

// The grids are created first because Stufen_bauen places them on their pages, and the signals are
// connected only after the builders have created start_, rg9_ and the limit edits.
TFo_Leistung_2018::TFo_Leistung_2018(Leistungskontext kontext, QWidget* eltern)
    : QDialog(eltern), k_(kontext), seiten_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Leistungsvergleich vorbereiten"));
    sauer_ = Gitter(6, 4, "Gr_Sauer", this);
    naehr_ = Gitter(6, 3, "Gr_Naehr", this);
    zulauf_ = Gitter(8, kZulaufspalten, "grZulauf", this);
    // The month text grid only shows data and is never edited.
    zulauf_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zulauf_->verticalHeader()->setDefaultSectionSize(24);
    // Headings at columns 2, 4, ..., 14, where Monatstext_werte reads the seven parameters.
    for (int j = 0; j < 7; ++j)
        Zelle(zulauf_, 0, 2 * (j + 1))->setText(u(kZulaufkoepfe[j]));
    zulauf_->resizeColumnsToContents();

    seiten_->addTab(Proben_bauen(), QStringLiteral("Proben"));
    seiten_->addTab(Grenzwerte_bauen(), QStringLiteral("Grenzwerte"));
    seiten_->addTab(Stufen_bauen(sauer_, " Sauerstoffbedarf "), QStringLiteral("SB-Stufen"));
    seiten_->addTab(Stufen_bauen(naehr_, " Nährstoffbelastung "), QStringLiteral("NB-Stufen"));
    seiten_->addTab(Messungen_bauen(), QStringLiteral("Messungen"));
    Kopf_setzen(sauer_, 0, 0, QStringLiteral("    Stufe"));
    Kopf_setzen(sauer_, 0, 1, QStringLiteral("BSB [mg/l]"));
    Kopf_setzen(sauer_, 0, 2, QStringLiteral("CSB [mg/l]"));
    Kopf_setzen(sauer_, 0, 3, QStringLiteral("NH4-N [mg/l]"));
    Kopf_setzen(naehr_, 0, 0, QStringLiteral("    Stufe"));
    Kopf_setzen(naehr_, 0, 1, QStringLiteral("P-Gesamt [mg/l]"));
    Kopf_setzen(naehr_, 0, 2, QStringLiteral("N-Gesamt [mg/l]"));
    // Rows 1..5 are headed by the stage numbers 1..5 in both grids.
    for (int s = 1; s <= 5; ++s)
        for (auto* gitter : {sauer_, naehr_})
            Kopf_setzen(gitter, s, 0, QStringLiteral("       %1").arg(s));

    // Enabled on the first show only when LL_Designer is set in the program settings.
    design_ = new QCheckBox(QStringLiteral("Formular einrichten"), this);
    design_->setObjectName(QStringLiteral("cbDesign"));
    design_->setToolTip(QStringLiteral("Nur für Experten ! Undokumentiert."));
    erstellen_ = new QPushButton(QStringLiteral(" Ansicht"), this);
    erstellen_->setObjectName(QStringLiteral("bt_Erstellen"));
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(design_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(erstellen_);
    knoepfe->addWidget(zurueck_);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Zeitraum_bauen());
    spalte->addWidget(seiten_);
    spalte->addWidget(zulauf_, 1);
    spalte->addLayout(knoepfe);
    resize(900, 620);

    // activated fires only for a user's choice, so FormShow setting the index programmatically
    // does not load a month text.
    connect(start_, &QComboBox::activated, this, &TFo_Leistung_2018::cb_StartChange);
    // A new start year is copied to the end year; the end year can still be changed on its own
    // afterwards.
    connect(jahr1_, &QSpinBox::valueChanged, jahr2_, &QSpinBox::setValue);
    connect(erstellen_, &QPushButton::clicked, this, &TFo_Leistung_2018::ErstellenClick);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
    // The choice of P-ges sets measurement base 4 for this report only.
    connect(rg9_, &QButtonGroup::idClicked, this,
            [this](int id) { messbasis4_ = Messbasis4_fuer(k_.anlage.rollen, id); });
    // Each edit reports its own number 1..4, which names the key LeiGr1..LeiGr4.
    for (int n = 1; n <= 4; ++n)
        connect(LeiGr(n), &QLineEdit::editingFinished, this, [this, n] { Grenze_geaendert(n); });
}

QWidget* TFo_Leistung_2018::Zeitraum_bauen() {
    auto* w = new QWidget(this);
    auto* reihe = new QHBoxLayout(w);
    start_ = new QComboBox(w);
    ende_ = new QComboBox(w);
    start_->setObjectName(QStringLiteral("cb_Start"));
    ende_->setObjectName(QStringLiteral("cb_Ende"));
    // Item index 0..11 stands for months 1..12; Zeitraum_gewaehlt adds 1.
    for (int m = 1; m <= 12; ++m) {
        start_->addItem(Q(Monatsname(m)));
        ende_->addItem(Q(Monatsname(m)));
    }
    jahr1_ = new QSpinBox(w);
    jahr2_ = new QSpinBox(w);
    jahr1_->setObjectName(QStringLiteral("sp_Jahr1"));
    jahr2_->setObjectName(QStringLiteral("sp_Jahr2"));
    // QSpinBox clamps a value outside 1997..2030 to the nearest bound.
    for (auto* jahr : {jahr1_, jahr2_})
        jahr->setRange(1997, 2030);
    reihe->addWidget(start_);
    reihe->addWidget(jahr1_);
    reihe->addWidget(new QLabel(QStringLiteral("bis einschl."), w));
    reihe->addWidget(ende_);
    reihe->addWidget(jahr2_);
    reihe->addStretch(1);
    return w;
}

QWidget* TFo_Leistung_2018::Proben_bauen() {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* art = new QGroupBox(QStringLiteral("Art der Probennahme"), seite);
    auto* reihe = new QHBoxLayout(art);
    const char* namen[] = {"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "P-ges", "N-ges"};
    const char* gruppen[] = {"rg1", "rg2", "rg3", "rg4", "rg5", "rg6", "rg10"};
    // Groups rg1..rg6 and rg10 fill proben_ in the order of Probenwahl: BSB, CSB, NH4-N, NO3-N,
    // NO2-N, P-ges and N-ges.
    for (std::size_t i = 0; i < proben_.size(); ++i) {
        auto* box = Gruppe(namen[i], gruppen[i], art);
        // Items 0, 1 and 2 become 2 h, 24 h and 0 through Probenart when the run starts.
        proben_[i] = Auswahl(box, {"  2 h", "24 h", "SP"});
        reihe->addWidget(box);
    }
    spalte->addWidget(art);
    spalte->addWidget(new QLabel(QStringLiteral("SP = Stichprobe"), seite));
    spalte->addStretch(1);
    return seite;
}

QWidget* TFo_Leistung_2018::Grenzwerte_bauen() {
    auto* seite = new QWidget(this);
    auto* gitter = new QGridLayout(seite);
    const char* texte[] = {
        "Abwasserzufluß bei TW : ", "Tageszufluß bei TW : ", "Fremdwasseranteil :", "BSB-Fracht :"};
    const char* einheiten[] = {"l/s", "m³/d", "%", "kg/d"};
    for (int i = 0; i < 4; ++i) {
        // The object names LeiGr1..LeiGr4 match the LIMITS.INI keys they are stored under.
        grenzen_[std::size_t(i)] = new QLineEdit(seite);
        grenzen_[std::size_t(i)]->setObjectName(QStringLiteral("LeiGr%1").arg(i + 1));
        gitter->addWidget(new QLabel(u(texte[i]), seite), i, 0);
        gitter->addWidget(grenzen_[std::size_t(i)], i, 1);
        gitter->addWidget(new QLabel(u(einheiten[i]), seite), i, 2);
    }
    // The empty stretch row and column keep the four rows together at the top left.
    gitter->setRowStretch(4, 1);
    gitter->setColumnStretch(3, 1);
    return seite;
}

QWidget* TFo_Leistung_2018::Stufen_bauen(QTableWidget* gitter, const char* titel) {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* box = new QGroupBox(u(titel), seite);
    (new QVBoxLayout(box))->addWidget(gitter);
    // The heading row and column stretch with the others, since the grid's own headers are hidden.
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    spalte->addWidget(box);
    return seite;
}

QWidget* TFo_Leistung_2018::Messungen_bauen() {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* box = new QGroupBox(QStringLiteral(" Diese Zulaufwerte werden benutzt : "), seite);
    auto* reihe = new QHBoxLayout(box);
    auto* bsb = Gruppe(" BSB ", "rg7", box);
    // The tooltip on the BSB group shows that no factor of 1.5 is applied automatically.
    rg7_ = Auswahl(bsb, {" Zulauf", "Ablauf Vorklärung"},
                   "Keine automatische Multiplikation mit 1.5 !");
    auto* stickstoff = Gruppe(" Stickstoff ", "rg8", box);
    rg8_ = Auswahl(stickstoff, {" NH4-N", " Nges / Ges.N-Total"});
    auto* phosphor = Gruppe(" P-Ges ", "rg9", box);
    rg9_ = Auswahl(phosphor, {" Zulauf", "Ablauf Vorklärung"});
    for (auto* gruppe : {bsb, stickstoff, phosphor})
        reihe->addWidget(gruppe);
    spalte->addWidget(box);

    cbN_ = new QCheckBox(QStringLiteral(" Überschreitungen bei N-Verbindungen "), seite);
    cbN_->setObjectName(QStringLiteral("cbN"));
    // Starts checked, matching the default of nur_Sommer_N in Leistungsoptionen.
    cbN_->setChecked(true);
    spalte->addWidget(cbN_);
    spalte->addWidget(
        new QLabel(QStringLiteral("nur vom 1.Mai - 31.Oktober berücksichtigen"), seite));

    hinweis_ = new QLabel(QStringLiteral("Hinweis :"), seite);
    noBio_ = new QLabel(QStringLiteral("Indizes für Zulauf / Ablauf-Vorklärung sind identisch. "
                                       "Keine Vorklärung vorhanden ?"),
                        seite);
    noBio_->setObjectName(QStringLiteral("lb_NoBio"));
    noBio_->setToolTip(QStringLiteral("Evtl. sind Indizes für Zulauf/Biologie identisch."));
    noBio_->setWordWrap(true);
    // Both labels stay hidden until Vorgaben_zeigen finds equal influent and pre-clarification
    // roles.
    hinweis_->hide();
    noBio_->hide();
    auto* warnung = new QHBoxLayout;
    warnung->addWidget(hinweis_);
    warnung->addWidget(noBio_, 1);
    spalte->addLayout(warnung);
    spalte->addStretch(1);
    return seite;
}

void TFo_Leistung_2018::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // FormShow is queued rather than called, so the dialog is on screen before
    // Leistungsvorgaben_lesen shows its messages.
    if (!geoeffnet_)
        QTimer::singleShot(0, this, &TFo_Leistung_2018::FormShow);
}

void TFo_Leistung_2018::FormShow() {
    // A second show before the timer runs queues a second call, which this check ignores.
    if (geoeffnet_)
        return;
    geoeffnet_ = true;
    design_->setEnabled(k_.u.tavona_ini.lies(tavona_ini::LL_Designer));
    erstellen_->setEnabled(true);
    const Datum tag = Datum_dekodieren(k_.u.sitzung.aktuelles_Datum);
    // Setting the start year also sets the end year through the connection made in the
    // constructor.
    jahr1_->setValue(tag.jahr);
    jahr2_->setValue(tag.jahr);
    // Month 1..12 of the session date becomes index 0..11; no month text is loaded until the user
    // chooses a start month.
    start_->setCurrentIndex(tag.monat - 1);
    ende_->setCurrentIndex(tag.monat - 1);
    // Reads the defaults only once per dialog, so a later show keeps what the user has changed.
    Vorgaben_zeigen(Leistungsvorgaben_lesen(k_.limits_ini, k_.anlage.rollen, k_.anlage.Messbasis,
                                            k_.u.dialoge));
}

void TFo_Leistung_2018::Vorgaben_zeigen(const Vorgabenstand& v) {
    const Leistungsoptionen& o = v.optionen;
    Stufen_zeigen(o);
    for (std::size_t i = 0; i < grenzen_.size(); ++i)
        grenzen_[i]->setText(Q(o.Leistungsgrenzen[i]));
    setzen(rg7_, o.rg7);
    setzen(rg8_, o.rg8);
    setzen(rg9_, o.rg9);
    messbasis4_ = o.Messbasis4;
    // Can disable " Ansicht" again after FormShow enabled it, when an inflow index is missing.
    erstellen_->setEnabled(v.Ansicht_frei);
    hinweis_->setVisible(v.Hinweis_Vorklaerung);
    noBio_->setVisible(v.Hinweis_Vorklaerung);
}

void TFo_Leistung_2018::Stufen_zeigen(const Leistungsoptionen& o) {
    for (std::size_t stoff = 0; stoff < o.Stufentexte.size(); ++stoff) {
        // Substances 0..2 (BSB, CSB, NH4-N) go to columns 1..3 of Gr_Sauer, and substances 3 and 4
        // (P-ges, N-ges) to columns 1 and 2 of Gr_Naehr. Stages 0..4 fill rows 1..5, so N-ges
        // stage 5 lands in Gr_Naehr row 5, column 2.
        QTableWidget* gitter = stoff < 3 ? sauer_ : naehr_;
        const int spalte = int(stoff < 3 ? stoff : stoff - 3) + 1;
        for (std::size_t s = 0; s < 5; ++s)
            Zelle(gitter, int(s) + 1, spalte)->setText(Q(o.Stufentexte[stoff][s]));
    }
}

// A limit typed is written at once; one that is no number counts and is stored as "0".
void TFo_Leistung_2018::Grenze_geaendert(int n) {
    QLineEdit* feld = LeiGr(n);
    // Surrounding spaces are removed before the number check and before the value is written.
    std::string text = feld->text().trimmed().toStdString();
    if (!Zahl_umwandeln(text)) {
        text = "0";
        feld->setText(QStringLiteral("0"));
    }
    // Written whether or not a report follows, so the next start of the dialog reads this value.
    k_.limits_ini.schreibe(kGrenzwerte, "LeiGr" + std::to_string(n), text);
}

Leistungsoptionen TFo_Leistung_2018::Optionen() const {
    Leistungsoptionen o;
    for (std::size_t i = 0; i < proben_.size(); ++i)
        o.Probenwahl[i] = std::max(0, proben_[i]->checkedId());
    // rg7, rg8 and rg9 keep their locked state, since gewaehlt reads it from the buttons.
    o.rg7 = gewaehlt(rg7_);
    o.rg8 = gewaehlt(rg8_);
    o.rg9 = gewaehlt(rg9_);
    o.nur_Sommer_N = cbN_->isChecked();
    for (std::size_t i = 0; i < grenzen_.size(); ++i)
        o.Leistungsgrenzen[i] = grenzen_[i]->text().toStdString();
    for (std::size_t stoff = 0; stoff < o.Stufentexte.size(); ++stoff) {
        const QTableWidget* gitter = stoff < 3 ? sauer_ : naehr_;
        const int spalte = int(stoff < 3 ? stoff : stoff - 3) + 1;
        for (std::size_t s = 0; s < 5; ++s) {
            // The same stage-to-cell mapping as Stufen_zeigen; a cell that was never set reads as
            // an empty text.
            const auto* zelle = gitter->item(int(s) + 1, spalte);
            o.Stufentexte[stoff][s] = zelle ? zelle->text().toStdString() : std::string();
        }
    }
    // The base from the start or from the last click on rg9, not the plant's own base 4.
    o.Messbasis4 = messbasis4_;
    return o;
}

Zeitraum TFo_Leistung_2018::Zeitraum_gewaehlt() const {
    return {start_->currentIndex() + 1, jahr1_->value(), ende_->currentIndex() + 1,
            jahr2_->value()};
}

void TFo_Leistung_2018::cb_StartChange() {
    const int monat = start_->currentIndex() + 1;
    // The end month follows the start month, making a one-month period until the user changes it.
    ende_->setCurrentIndex(start_->currentIndex());
    // The month text of the chosen start month in the start year; without one a message names the
    // month and the grid keeps its old content.
    const auto pfad = Monatstext_holen(k_.u, monat, jahr1_->value());
    if (!pfad) {
        k_.u.dialoge.meldung(Monatstext_fehlt(monat));
        return;
    }
    if (const auto zellen = Monatstext_lesen(*pfad))
        Monatstext_zeigen(*zellen);
    else
        k_.u.dialoge.meldung("Kann Daten nicht aus >" + pfad->string() + "< lesen !");
}

// Line n of the text in row n, its fields in columns 0, 1, 2, ...; the last
// column takes the rest of the line.
void TFo_Leistung_2018::Monatstext_zeigen(const Textzellen& zellen) {
    // At least 8 rows, with row 0 kept for the headings and line n of the text in row n + 1. A
    // shorter text shrinks the grid.
    zulauf_->setRowCount(std::max<int>(8, int(zellen.size()) + 1));
    // Rows 1 onward are cleared in every column first, so fields of an earlier month do not
    // remain.
    for (int z = 1; z < zulauf_->rowCount(); ++z)
        for (int s = 0; s < kZulaufspalten; ++s)
            Zelle(zulauf_, z, s)->setText({});
    for (std::size_t n = 0; n < zellen.size(); ++n) {
        const auto& felder = zellen[n];
        for (std::size_t s = 0; s < felder.size(); ++s) {
            // Fields past column 14 are all directed to column 14.
            const int spalte = std::min<int>(int(s), kZulaufspalten - 1);
            auto* zelle = Zelle(zulauf_, int(n) + 1, spalte);
            const QString text = Q(felder[s]);
            // Example: 17 fields fill columns 0..14, then fields 15 and 16 are appended to column
            // 14 as "f14\tf15\tf16".
            zelle->setText(s < kZulaufspalten ? text : zelle->text() + '\t' + text);
        }
    }
    zulauf_->resizeColumnsToContents();
}

void TFo_Leistung_2018::ErstellenClick() {
    // Cleared first, so a run that fails leaves no older result behind.
    ergebnis_.reset();
    const Zeitraum z = Zeitraum_gewaehlt();
    const Leistungsoptionen o = Optionen();
    // Setting up the form needs both the designer permission and the tick.
    const bool einrichten = design_->isEnabled() && design_->isChecked();
    // The permit limits as the plant's load read them, as the monthly report has them.
    auto e = Leistungsvergleich_erstellen(k_.u, k_.limits_ini, k_.anlage.anlage.Grenzwerte, z, o,
                                          einrichten);
    if (!e)
        return;
    // The grid shows the text of the last month the run read before the report appears.
    Monatstext_zeigen(e->letzter_Monatstext);
    ergebnis_ = std::move(e);
    Bericht_zeigen(*ergebnis_, z, o);
}

void TFo_Leistung_2018::Bericht_zeigen(const Erstellung& e, const Zeitraum& z,
                                       const Leistungsoptionen& o) {
    Sitzung& s = k_.u.sitzung;
    // The row texts ship beside the programs; a copy in the program folder wins.
    const auto texte =
        Leistungstexte::lesen(bericht::Vorlagendatei(s, kLeistungstextdatei),
                              [this](const std::string& t) { k_.u.protokoll.InfoMeldung(t); });
    // Texts are read anew for every report; faulty lines go to the log through InfoMeldung, not to
    // a dialog.
    const Leistungsberichtinhalt inhalt =
        Leistungsbericht_bauen({k_.server_ini, k_.limits_ini, k_.anlage.anlage, e.vergleich, z, o,
                                texte, s.Dezimaltrenner});
    // The same designer condition as in ErstellenClick decides whether the report form opens for
    // setup.
    Leistungsbericht_zeigen(
        {s, k_.u.dialoge, k_.u.tavona_ini, inhalt, z, design_->isEnabled() && design_->isChecked()},
        this);
}

} // namespace tavona::leistung
