/*
 * Lets the user pick the year and month of a monthly report run, along with its switches and
 * estimates, all preset from `Berichtsvorgaben_lesen`. The year list comes from the date window,
 * and each change of year refills the months. "Erstellen" hands the choices to `Bericht_erstellen`
 * and closes only if it succeeds. Every other way out goes through the reject override to
 * `Bericht_abbrechen`.
 */
#include "month/ui/berichtslauf_fenster.h"

#include "core/kalender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona::monat {
namespace {

// Plain text keeps labels such as the "-->" hint from being taken as rich text.
QLabel* beschriftung(const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* zahlenfeld() {
    auto* f = new QLineEdit;
    f->setMaximumWidth(80);
    return f;
}

} // namespace

TFo_Monatsbericht_einstellen::TFo_Monatsbericht_einstellen(Berichtslaufkontext kontext,
                                                           QWidget* eltern)
    : QDialog(eltern), k_(std::move(kontext)), jahr_(new QComboBox(this)),
      monat_(new QListWidget(this)), erstellen_(new QPushButton(QStringLiteral("Erstellen"), this)),
      abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setWindowTitle(QStringLiteral("  Monatsbericht einstellen"));
    setModal(true);

    auto* wahl = new QVBoxLayout;
    wahl->addWidget(beschriftung("Jahr"));
    wahl->addWidget(jahr_);
    monat_->setMinimumHeight(monat_->sizeHintForRow(0) * 12);
    wahl->addWidget(monat_, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Schalter_bauen());
    rechts->addWidget(Schaetzwerte_bauen());
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(erstellen_);
    knoepfe->addWidget(abbrechen_);
    rechts->addStretch(1);
    rechts->addLayout(knoepfe);

    auto* reihe = new QHBoxLayout(this);
    reihe->addLayout(wahl);
    reihe->addLayout(rechts, 1);

    // The check boxes and number fields exist only because Schalter_bauen and Schaetzwerte_bauen
    // ran above, so the presets must come after the layout is built.
    const Berichtsvorgaben v = Berichtsvorgaben_lesen(k_.limits, k_.lauf);
    fremdwasser_->setChecked(v.Schalter.Fremdwasser_automatisch);
    hochrechnen_->setChecked(v.Schalter.Gesamtzulauf_hochrechnen);
    speichern_->setChecked(v.Schalter.Berichte_speichern);
    uebersicht_->setChecked(v.Schalter.Uebersicht_bei_vorhandenen);
    schaetzen_->setChecked(v.Schalter.TW_Tage_schaetzen);
    designer_->setChecked(v.Schalter.Designer);
    // Schaetzwerte 0, 1 and 2 are the night inflow, the minimal dry-weather inflow and the daily
    // dry-weather inflow, the same order E_Schaetzwert numbers 1 to 3.
    nacht_->setText(QString::fromStdString(v.Schaetzwerte[0]));
    minimal_->setText(QString::fromStdString(v.Schaetzwerte[1]));
    tag_->setText(QString::fromStdString(v.Schaetzwerte[2]));

    const std::vector<int> jahre = Berichtsjahre(k_.Datumsfenster);
    for (int j : jahre)
        jahr_->addItem(QString::number(j), j);
    jahr_->setCurrentIndex(Jahr_vorwaehlen(jahre, k_.lauf.Jahr));
    // The first fill is explicit, and the signal is connected only afterwards, so adding and
    // preselecting the years does not refill the months on each index change.
    Monate_fuellen();
    connect(jahr_, &QComboBox::currentIndexChanged, this,
            &TFo_Monatsbericht_einstellen::Monate_fuellen);
    // clicked fires only for the user, so the preset from setChecked above does not go through the
    // permission check.
    connect(speichern_, &QCheckBox::clicked, this, &TFo_Monatsbericht_einstellen::SpeichernClick);
    connect(erstellen_, &QPushButton::clicked, this, &TFo_Monatsbericht_einstellen::ErstellenClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TFo_Monatsbericht_einstellen::reject);
}

QWidget* TFo_Monatsbericht_einstellen::Schalter_bauen() {
    auto* flaeche = new QWidget;
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(0, 0, 0, 0);
    fremdwasser_ = new QCheckBox(QStringLiteral("Fremdwasser automatisch berechnen"));
    hochrechnen_ =
        new QCheckBox(QStringLiteral("Unvollständige Gesamtzulauf-Messungen hochrechnen"));
    // The plant setting is only shown here.
    hochrechnen_->setEnabled(false);
    hochrechnen_->setToolTip(QStringLiteral("Jetzt für jede Anlage global einstellbar"));
    speichern_ = new QCheckBox(QStringLiteral("Monatsberichte speichern und \n"
                                              "vorhandene Berichte überschreiben"));
    uebersicht_ = new QCheckBox(QStringLiteral("Bei vorhandenen Berichten die Übersicht anzeigen"));
    schaetzen_ = new QCheckBox(QStringLiteral("Fehlende TW-Tage schätzen"));
    designer_ = new QCheckBox(QStringLiteral("Formular-Designer starten"));
    designer_->setToolTip(QStringLiteral("Nur für Experten !"));
    // The designer switch appears only for a template report and can be used only when the context
    // allows it.
    designer_->setVisible(k_.Vorlagenbericht);
    designer_->setEnabled(k_.Designer_erlaubt);
    spalte->addWidget(fremdwasser_);
    spalte->addWidget(hochrechnen_);
    auto* hinweis = beschriftung("(siehe Einstellungen --> KA-Parameter / Fremdwasser )");
    hinweis->setContentsMargins(20, 0, 0, 0);
    spalte->addWidget(hinweis);
    spalte->addWidget(speichern_);
    spalte->addWidget(uebersicht_);
    spalte->addWidget(schaetzen_);
    spalte->addWidget(designer_);
    return flaeche;
}

QWidget* TFo_Monatsbericht_einstellen::Schaetzwerte_bauen() {
    auto* flaeche = new QWidget;
    auto* raster = new QGridLayout(flaeche);
    raster->setContentsMargins(0, 0, 0, 0);
    nacht_ = zahlenfeld();
    raster->addWidget(beschriftung("Geschätzter Nachtzulauf"), 0, 0);
    raster->addWidget(nacht_, 0, 1);
    raster->addWidget(beschriftung("Liter/s (EW+Ind.)"), 0, 2);

    auto* box = new QGroupBox(QStringLiteral(" Schätzwerte bei fehlenden TW-Tagen "));
    auto* schaetzung = new QGridLayout(box);
    minimal_ = zahlenfeld();
    tag_ = zahlenfeld();
    schaetzung->addWidget(beschriftung("Minimaler TW-Zulauf"), 0, 0);
    schaetzung->addWidget(minimal_, 0, 1);
    schaetzung->addWidget(beschriftung("Liter/s"), 0, 2);
    schaetzung->addWidget(beschriftung("Tages-TW-Zulauf"), 1, 0);
    schaetzung->addWidget(tag_, 1, 1);
    schaetzung->addWidget(beschriftung("m³ / Tag"), 1, 2);
    raster->addWidget(box, 1, 0, 1, 3);
    return flaeche;
}

QLineEdit* TFo_Monatsbericht_einstellen::E_Schaetzwert(int i) const {
    const std::array<QLineEdit*, 3> felder = {nacht_, minimal_, tag_};
    // Numbers start at 1: 1 is the night inflow, 2 the minimal dry-weather inflow, 3 the daily
    // dry-weather inflow. at() throws std::out_of_range for any other number.
    return felder.at(std::size_t(i - 1));
}

// In the last data year only the months up to the last data month; nothing chosen.
void TFo_Monatsbericht_einstellen::Monate_fuellen() {
    monat_->clear();
    const int jahr = jahr_->currentData().toInt();
    // Berichtsmonate gives how many months the year offers, so the list runs from January up to
    // that month.
    for (int m = 1; m <= Berichtsmonate(jahr, k_.Datumsfenster); ++m)
        monat_->addItem(QString::fromStdString(Monatsname(m)));
    // Row -1 leaves the month open until the user picks one.
    monat_->setCurrentRow(-1);
}

void TFo_Monatsbericht_einstellen::SpeichernClick(bool an) {
    // Only switching on is checked; switching off is always allowed.
    if (an && !k_.darf_speichern())
        speichern_->setChecked(false);
}

void TFo_Monatsbericht_einstellen::ErstellenClick() {
    // This is aggregate initialization, so the six values must follow Berichtsschalter's member
    // order. They are listed as they were preset from v.Schalter.
    const Berichtsschalter s{fremdwasser_->isChecked(), hochrechnen_->isChecked(),
                             speichern_->isChecked(),   uebersicht_->isChecked(),
                             schaetzen_->isChecked(),   designer_->isChecked()};
    const int zeile = monat_->currentRow();
    // A month counts only if a row is current and selected, with row 0 meaning January; otherwise
    // no month is passed.
    const auto monat = zeile >= 0 && monat_->currentItem()->isSelected()
                           ? std::optional<int>(zeile + 1)
                           : std::nullopt;
    const Schaetzfelder felder = {nacht_->text().toStdString(), minimal_->text().toStdString(),
                                  tag_->text().toStdString()};
    // On false the dialog stays open for corrections.
    if (Bericht_erstellen(k_.lauf, s, monat, jahr_->currentData().toInt(), felder, k_.limits,
                          k_.dialoge))
        accept();
}

// Escape and the window's close button also end in reject, so Bericht_abbrechen runs for them as
// well as for Abbrechen.
void TFo_Monatsbericht_einstellen::reject() {
    Bericht_abbrechen(k_.lauf);
    QDialog::reject();
}

} // namespace tavona::monat
