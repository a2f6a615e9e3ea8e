/*
 * Builds the four-tab plant settings dialog, fills it from the `Anlagenfelder` read once at
 * construction, and writes the edited fields back only through "Speichern und Ende". Felder_zeigen
 * copies the stored fields into the widgets and Felder_sammeln reads them out again, so both must
 * keep the same index mapping. Month lists are 0-based for months 1..12, the radio ids of the day
 * choice are the stored value, and the array fields follow fixed row orders. `felder_` and
 * `gespeichert_` change only after a successful save; the other button rejects without storing.
 */
#include "month/ui/anlageneinstellungen_fenster.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "month/ui/einstellungsfenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavona::monat {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string s(const QLineEdit* feld) {
    return feld->text().toStdString();
}

// Each field gets a Qt object name, so it can be found by that name among the dialog's children.
QLineEdit* feld(const char* name, int breite = 90) {
    auto* f = new QLineEdit;
    f->setObjectName(QString::fromUtf8(name));
    f->setMinimumWidth(breite);
    return f;
}

// Entry 0 is January, so every combo index is the month number minus one, as Felder_zeigen and
// Felder_sammeln assume.
QComboBox* Monatsliste() {
    auto* liste = new QComboBox;
    for (int m = 1; m <= 12; ++m)
        liste->addItem(q(Monatsname(m)));
    return liste;
}

} // namespace

// The settings are read before any widget exists. The four page builders create the widget
// pointers that Felder_zeigen then writes into, so they must run first. Summe_berechnen fills the
// Qs label from the stored quantities before the user touches anything.
TFo_ini2::TFo_ini2(Anlagenkontext kontext, QWidget* eltern)
    : QDialog(eltern), k_(kontext),
      felder_(Anlagenfelder_lesen(k_.limits, k_.tavona_ini, k_.teilanlage, k_.protokoll)),
      seiten_(new QTabWidget(this)),
      speichern_(new QPushButton(QStringLiteral("Speichern und Ende"), this)),
      beenden_(new QPushButton(QStringLiteral("Beenden ohne Sichern"), this)) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    seiten_->addTab(Fremdwasserseite(), QStringLiteral(" Fremdwasserberechnung "));
    seiten_->addTab(Ablaufseite(), QStringLiteral(" Ablaufwerte "));
    seiten_->addTab(Betriebsseite(), QStringLiteral("Betriebsparameter / Grenzwerte"));
    seiten_->addTab(Schmutzwasserseite(), QStringLiteral(" Jahreschmutzwasser"));

    Seiten_und_Knoepfe(*this, seiten_, speichern_, beenden_);

    Felder_zeigen();
    Summe_berechnen();
    connect(speichern_, &QPushButton::clicked, this, &TFo_ini2::SpeichernClick);
    connect(beenden_, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TFo_ini2::Fremdwasserseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* nacht = new QHBoxLayout;
    nachtzufluss_ = feld("E_Nachtzufluss", 70);
    nacht->addWidget(beschriftung("Geschätzter Nachtzufluß :"));
    nacht->addWidget(nachtzufluss_);
    nacht->addWidget(beschriftung(" l/s"));
    nacht->addWidget(beschriftung("(Einwohner & Industrie)  "));
    nacht->addStretch(1);
    spalte->addLayout(nacht);

    auto* box = new QGroupBox(QStringLiteral(" Diese Tage für TW-Zulauf berücksichtigen : "));
    auto* tage = new QVBoxLayout(box);
    // A QButtonGroup is not a widget, so it is parented to the dialog to be freed with it. It
    // keeps the three day choices exclusive.
    tage_ = new QButtonGroup(this);
    const char* texte[] = {" Nur Werktage (Montag..Freitag)", " Werktage + Samstag",
                           " Alle Wochentage"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(texte[i]));
        // Id i is the value stored as Fremdwassertage: 0 weekdays only, 1 weekdays plus Saturday,
        // 2 all days.
        tage_->addButton(knopf, i);
        tage->addWidget(knopf);
    }
    spalte->addWidget(box);
    automatisch_ =
        new QCheckBox(QStringLiteral(" Tag mit minimalem TW-Zulauf automatisch auswählen"));
    hochrechnen_ =
        new QCheckBox(QStringLiteral("Unvollständige Gesamtzulauf-Messungen hochrechnen"));
    spalte->addWidget(automatisch_);
    spalte->addWidget(hochrechnen_);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFo_ini2::Ablaufseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* box = new QGroupBox(QStringLiteral(" Überschreitungen berücksichtigen "));
    auto* raster = new QGridLayout(box);
    monate_ = new QRadioButton(QStringLiteral(" während der"));
    temperatur_ = new QRadioButton(QStringLiteral(" wenn die Temperatur"));
    uebStart_ = Monatsliste();
    uebEnde_ = Monatsliste();
    raster->addWidget(monate_, 0, 0);
    raster->addWidget(beschriftung("Sommermonate von"), 0, 1);
    raster->addWidget(uebStart_, 0, 2);
    raster->addWidget(beschriftung("bis einschließlich"), 0, 3);
    raster->addWidget(uebEnde_, 0, 4);

    tempIndex_ = new QSpinBox;
    // Only parameter numbers between kErsterTempIndex and kLetzterTempIndex can be entered.
    // Tempname_zeigen shows whether the catalogue has an entry for the chosen number.
    tempIndex_->setRange(kErsterTempIndex, kLetzterTempIndex);
    tempName_ = beschriftung("");
    ueberTemp_ = feld("E_UeberTemp", 60);
    raster->addWidget(temperatur_, 1, 0);
    raster->addWidget(beschriftung("bei Parameter Nr."), 1, 1);
    raster->addWidget(tempIndex_, 1, 2);
    raster->addWidget(tempName_, 1, 3, 1, 2);
    auto* wert = new QHBoxLayout;
    wert->addWidget(beschriftung(">="));
    wert->addWidget(ueberTemp_);
    wert->addWidget(beschriftung("°C"));
    wert->addWidget(beschriftung("beträgt."));
    wert->addStretch(1);
    raster->addLayout(wert, 2, 1, 1, 4);
    spalte->addWidget(box);
    spalte->addStretch(1);

    // Both options share one exclusive group, so toggling monate_ also toggles temperatur_. One
    // connection to monate_'s toggled signal therefore covers both.
    auto* wahl = new QButtonGroup(this);
    wahl->addButton(monate_);
    wahl->addButton(temperatur_);
    connect(monate_, &QRadioButton::toggled, this, &TFo_ini2::Option_zeigen);
    connect(tempIndex_, &QSpinBox::valueChanged, this, &TFo_ini2::Tempname_zeigen);
    return seite;
}

QWidget* TFo_ini2::Betriebsseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* anlage = new QGridLayout;
    teilanlage_ = feld("E_Teilanlage", 220);
    einwohner_ = feld("E_Einwohner");
    ausbau_ = feld("E_Ausbaugroesse");
    qmax_ = feld("E_Qmax");
    abgabe_ = feld("E_Abgabenummer");
    nachbarschaft_ = feld("E_Nachbarschaft");
    const std::pair<const char*, QLineEdit*> zeilen[] = {
        {"Name der Anlage ", teilanlage_}, {"Einwohner", einwohner_},
        {"Ausbaugröße [EW]", ausbau_},     {"Qmax [l/s]", qmax_},
        {"Abgabenummer", abgabe_},         {"Nachbarschaft", nachbarschaft_},
    };
    int zeile = 0;
    for (const auto& [text, f] : zeilen) {
        anlage->addWidget(beschriftung(text), zeile, 0);
        anlage->addWidget(f, zeile++, 1);
    }
    anlage->setColumnStretch(2, 1);
    spalte->addLayout(anlage);

    auto* grenzen = new QGroupBox(QStringLiteral("Grenzwerte"));
    auto* raster = new QGridLayout(grenzen);
    raster->addWidget(beschriftung("Bescheidswerte"), 0, 1);
    raster->addWidget(beschriftung("Erklärte Werte"), 0, 2);
    // The order BSB, CSB, Nges, NH4, P is the row index of bescheid_ and erklaert_, used both by
    // the accessors and by the stored arrays.
    const char* stoffe[] = {"BSB", "CSB", "Nges", "NH4", "P"};
    const QString hinweis = QStringLiteral("999 eingeben, wenn es keinen Grenzwert gibt");
    for (int i = 0; i < 5; ++i) {
        const std::string nr = std::to_string(i + 1);
        // Object names run from E_Bescheid1 to E_Bescheid5 and from E_Erklaert1 to E_Erklaert5.
        bescheid_[std::size_t(i)] = feld(("E_Bescheid" + nr).c_str(), 70);
        erklaert_[std::size_t(i)] = feld(("E_Erklaert" + nr).c_str(), 70);
        bescheid_[std::size_t(i)]->setToolTip(hinweis);
        erklaert_[std::size_t(i)]->setToolTip(hinweis);
        raster->addWidget(beschriftung(stoffe[i]), i + 1, 0);
        raster->addWidget(bescheid_[std::size_t(i)], i + 1, 1);
        raster->addWidget(erklaert_[std::size_t(i)], i + 1, 2);
    }
    raster->addWidget(beschriftung("(999 = kein Grenzwert vorhanden)"), 6, 0, 1, 3);

    auto* zulauf = new QGroupBox(QStringLiteral("Grenzwerte im Zulauf"));
    auto* zraster = new QGridLayout(zulauf);
    const std::pair<const char*, const char*> zzeilen[] = {
        {"TW-Zulauf stündlich", "m³/h"},
        {"TW-Zulauf täglich", "m³/d"},
        {"Mischwasserzulauf stündlich", "m³/h"},
    };
    for (int i = 0; i < 3; ++i) {
        // Object names run from E_Zulaufgrenze12 to E_Zulaufgrenze14. The rows are hourly
        // dry-weather inflow, daily dry-weather inflow and hourly combined inflow.
        zulauf_[std::size_t(i)] = feld(("E_Zulaufgrenze" + std::to_string(12 + i)).c_str(), 70);
        zraster->addWidget(beschriftung(zzeilen[i].first), i, 0);
        zraster->addWidget(zulauf_[std::size_t(i)], i, 1);
        zraster->addWidget(beschriftung(zzeilen[i].second), i, 2);
    }
    zraster->setRowStretch(3, 1);

    auto* reihe = new QHBoxLayout;
    reihe->addWidget(grenzen);
    reihe->addWidget(zulauf, 0, Qt::AlignTop);
    reihe->addStretch(1);
    spalte->addLayout(reihe);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFo_ini2::Schmutzwasserseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* raster = new QGridLayout;
    // mengen_ holds, in order: municipal drinking water and its percentage not reaching the plant,
    // own supply and its percentage, other wastewater, and industrial wastewater. Their object
    // names run from E_Schmutzwassermenge6 to E_Schmutzwassermenge11.
    for (int i = 0; i < 6; ++i)
        mengen_[std::size_t(i)] =
            feld(("E_Schmutzwassermenge" + std::to_string(6 + i)).c_str(), 100);
    // Each drinking water volume with its share that does not reach the plant.
    auto trinkwasser = [&](int zeile, const char* text, int feld) {
        raster->addWidget(beschriftung(text), zeile, 0);
        raster->addWidget(mengen_[std::size_t(feld)], zeile, 1);
        raster->addWidget(beschriftung("m³"), zeile, 2);
        raster->addWidget(beschriftung("Anteil nicht zur KA"), zeile, 3);
        raster->addWidget(mengen_[std::size_t(feld + 1)], zeile, 4);
        raster->addWidget(beschriftung("%"), zeile, 5);
    };
    trinkwasser(0, "Trinkwasserverbrauch kommunales Netz", 0);
    trinkwasser(1, "Trinkwasserverbrauch Eigenversorgung", 2);
    // Fields 1 and 3 hold percentages and are kept narrow.
    mengen_[1]->setMaximumWidth(60);
    mengen_[3]->setMaximumWidth(60);
    const char* weitere[] = {"Sonstiges Schmutzwasser",
                             "Gewerbliches und industrielles Schmutzwasser"};
    for (int i = 0; i < 2; ++i) {
        raster->addWidget(beschriftung(weitere[i]), 2 + i, 0);
        raster->addWidget(mengen_[std::size_t(4 + i)], 2 + i, 1);
        raster->addWidget(beschriftung("m³"), 2 + i, 2);
    }
    raster->setColumnStretch(6, 1);
    spalte->addLayout(raster);

    // The button only refreshes the label; nothing is stored until saving.
    summe_ = new QPushButton(QStringLiteral("Summe berechnen"));
    qs_ = beschriftung("");
    qs_->setObjectName(QStringLiteral("L_Qs"));
    auto* ergebnis = new QHBoxLayout;
    ergebnis->addWidget(summe_);
    ergebnis->addSpacing(20);
    ergebnis->addWidget(qs_);
    ergebnis->addStretch(1);
    spalte->addLayout(ergebnis);
    spalte->addStretch(1);
    connect(summe_, &QPushButton::clicked, this, &TFo_ini2::Summe_berechnen);
    return seite;
}

void TFo_ini2::Felder_zeigen() {
    const Anlagenfelder& f = felder_;
    nachtzufluss_->setText(q(f.Nachtzufluss));
    // The stored day choice selects the radio button by its id.
    tage_->button(f.Fremdwassertage)->setChecked(true);
    automatisch_->setChecked(f.TW_Tag_automatisch);
    hochrechnen_->setChecked(f.Gesamtzulauf_hochrechnen);
    uebStart_->setCurrentIndex(f.UebStart - 1);
    uebEnde_->setCurrentIndex(f.UebEnde - 1);
    tempIndex_->setValue(f.TempIndex);
    ueberTemp_->setText(q(f.UeberTemp));
    (f.UeberZeit ? monate_ : temperatur_)->setChecked(true);
    teilanlage_->setText(q(f.Teilanlage));
    einwohner_->setText(q(f.Einwohner));
    ausbau_->setText(q(f.Ausbaugroesse));
    qmax_->setText(q(f.Qmax));
    abgabe_->setText(q(f.Abgabenummer));
    nachbarschaft_->setText(q(f.Nachbarschaft));
    for (std::size_t i = 0; i < 5; ++i) {
        bescheid_[i]->setText(q(f.Bescheidswerte[i]));
        erklaert_[i]->setText(q(f.Erklaerte_Werte[i]));
    }
    for (std::size_t i = 0; i < 3; ++i)
        zulauf_[i]->setText(q(f.Zulaufgrenzen[i]));
    for (std::size_t i = 0; i < 6; ++i)
        mengen_[i]->setText(q(f.Schmutzwassermengen[i]));
    // These are called directly because the signals may not fire. If UeberZeit is false, only
    // temperatur_ is checked and monate_ emits no toggled. setValue emits valueChanged only when
    // the number actually changes.
    Option_zeigen();
    Tempname_zeigen();
}

Anlagenfelder TFo_ini2::Felder_sammeln() const {
    Anlagenfelder f;
    f.Nachtzufluss = s(nachtzufluss_);
    // checkedId is -1 when no day button is checked; that case is stored as 0, weekdays only.
    f.Fremdwassertage = std::max(0, tage_->checkedId());
    f.TW_Tag_automatisch = automatisch_->isChecked();
    f.Gesamtzulauf_hochrechnen = hochrechnen_->isChecked();
    f.UeberZeit = monate_->isChecked();
    // Combo index 0 is month 1.
    f.UebStart = uebStart_->currentIndex() + 1;
    f.UebEnde = uebEnde_->currentIndex() + 1;
    f.TempIndex = tempIndex_->value();
    f.UeberTemp = s(ueberTemp_);
    f.Teilanlage = s(teilanlage_);
    f.Einwohner = s(einwohner_);
    f.Ausbaugroesse = s(ausbau_);
    f.Qmax = s(qmax_);
    f.Abgabenummer = s(abgabe_);
    f.Nachbarschaft = s(nachbarschaft_);
    for (std::size_t i = 0; i < 5; ++i) {
        f.Bescheidswerte[i] = s(bescheid_[i]);
        f.Erklaerte_Werte[i] = s(erklaert_[i]);
    }
    for (std::size_t i = 0; i < 3; ++i)
        f.Zulaufgrenzen[i] = s(zulauf_[i]);
    for (std::size_t i = 0; i < 6; ++i)
        f.Schmutzwassermengen[i] = s(mengen_[i]);
    return f;
}

// The fields of the option not chosen rest.
void TFo_ini2::Option_zeigen() {
    const bool monate = monate_->isChecked();
    uebStart_->setEnabled(monate);
    uebEnde_->setEnabled(monate);
    tempIndex_->setEnabled(!monate);
    ueberTemp_->setEnabled(!monate);
}

void TFo_ini2::Tempname_zeigen() {
    // A parameter number with no catalogue entry yields no entry and shows the warning text.
    // Otherwise the entry's name is trimmed and shown in parentheses.
    const auto* eintrag = k_.katalog.eintrag_von(tempIndex_->value());
    tempName_->setText(eintrag
                           ? QStringLiteral("(") + q(eintrag->Name).trimmed() + QStringLiteral(")")
                           : QStringLiteral("NICHT VORHANDEN !"));
}

void TFo_ini2::Summe_berechnen() {
    std::array<std::string, 6> mengen;
    for (std::size_t i = 0; i < 6; ++i)
        mengen[i] = s(mengen_[i]);
    // Qs takes the six texts as typed. The result is shown with QString::number's default
    // formatting of six significant digits.
    qs_->setText(QStringLiteral("Qs = ") + QString::number(Qs(mengen)) + QStringLiteral(" m³"));
}

void TFo_ini2::SpeichernClick() {
    // The Qs label is refreshed first so it matches the quantities being stored, whether or not
    // the save succeeds.
    Summe_berechnen();
    Anlagenfelder f = Felder_sammeln();
    const bool ok =
        Anlagenfelder_speichern(f, k_.katalog, k_.limits, k_.tavona_ini, k_.teilanlage, k_.dialoge);
    // A refused temperature parameter switches back to the month window.
    if (f.UeberZeit)
        monate_->setChecked(true);
    // On a refused save the dialog stays open with its edits, and felder_ and gespeichert_ keep
    // their previous values.
    if (!ok)
        return;
    // Only from here on does felder() report the new values to a caller reading them after the
    // dialog closes.
    felder_ = f;
    gespeichert_ = true;
    accept();
}

} // namespace tavona::monat
