/*
 * A dialog for editing which diary indices feed each numbered entry of the Hessian self-monitoring
 * report. The constructor lays out three tab pages of entry groups. Zeile_anlegen creates each
 * entry's controls and records them in felder_ under (field, entry); lesen and zeigen walk that
 * one map to move text between the controls and an EKVO_Konfiguration. showEvent loads the file
 * and fills the controls, and Fehlliste lists the indices the catalogue lacks. Speichern writes
 * the controls' state to the file; closing asks whether to save and keeps the dialog open if
 * saving fails.
 */
#include "ekvo/ui/ekvo_hessen_fenster.h"

#include "core/dialoge.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Only line edits and combo boxes carry text here; any other widget reads as empty.
QString Text_von(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

void Text_setzen(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(text);
}

// The first five influent and effluent names are fixed.
bool Name_fest(int e) {
    // Zeile_anlegen makes the name boxes of these entries read-only.
    return (e >= 1 && e <= 5) || (e >= 13 && e <= 17);
}

} // namespace

TFo_EKVO_Hessen::TFo_EKVO_Hessen(const katalog::Katalog& katalog, std::filesystem::path datei,
                                 Dialoge& dialoge, Protokoll& protokoll, QWidget* eltern)
    : QDialog(eltern), katalog_(katalog), datei_(std::move(datei)), dialoge_(dialoge),
      protokoll_(protokoll) {
    setWindowTitle(QStringLiteral(" Eigenkontrollbericht Hessen einstellen"));
    seiten_ = new QTabWidget(this);
    // Each pair holds a group title and the first and last entry shown in it. Entries 25–48,
    // 55–60, 66–70 and 83–100 get no controls, and lesen keeps their loaded values through
    // gezeigt_.
    seiten_->addTab(
        Seite(QStringLiteral("Zulauf / Ablauf"),
              {{QStringLiteral(" Zulauf "), {1, 12}}, {QStringLiteral(" Ablauf "), {13, 24}}}),
        QStringLiteral("Zulauf / Ablauf"));
    seiten_->addTab(
        Seite(QStringLiteral("Betrieb"), {{QStringLiteral(" Betrieb / Verbrauch "), {49, 54}},
                                          {QStringLiteral(" Zusatzstoffe "), {61, 65}}}),
        QStringLiteral("Betrieb / Verbrauch / Zusatzstoffe"));
    seiten_->addTab(Seite(QStringLiteral("Abfälle"), {{QStringLiteral(" Abfälle "), {71, 82}}}),
                    QStringLiteral("Abfälle und Behandlung"));

    fehl_ = new QListWidget(this);
    fehl_->setObjectName(QStringLiteral("M_fehl"));
    auf_null_ = new QCheckBox(QStringLiteral("Einträge auf >0< setzen"), this);
    auto* hinweis = new QLabel(
        QStringLiteral("Fügen Sie fehlende Parameter als Stammdaten ein oder setzen Sie die "
                       "entsprechenden Felder auf  >0< oder einen vorhandenen Index."),
        this);
    hinweis->setWordWrap(true);
    speichern_ = new QPushButton(QStringLiteral("Speichern"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    connect(speichern_, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::close);

    auto* unten = new QHBoxLayout;
    auto* fehlend = new QVBoxLayout;
    fehlend->addWidget(
        new QLabel(QStringLiteral("Folgende Indizes sind im Tagebuch nicht vorhanden :"), this));
    fehlend->addWidget(fehl_);
    fehlend->addWidget(hinweis);
    fehlend->addWidget(auf_null_);
    unten->addLayout(fehlend, 1);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(zurueck_);
    knoepfe->addStretch();
    unten->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seiten_, 3);
    layout->addLayout(unten, 1);
    resize(980, 720);
}

QWidget*
TFo_EKVO_Hessen::Seite(const QString& titel,
                       const std::vector<std::pair<QString, std::pair<int, int>>>& gruppen) {
    auto* seite = new QWidget;
    seite->setObjectName(titel);
    auto* layout = new QVBoxLayout(seite);
    for (const auto& [name, bereich] : gruppen) {
        auto* gruppe = new QGroupBox(name, seite);
        auto* raster = new QGridLayout(gruppe);
        const int erster = bereich.first;
        // The group's first entry picks its headings: up to 24 gives measurement columns, 61 the
        // additives columns, from 71 the waste columns, and anything else only "Index".
        const bool abfall = erster >= 71, zusatz = erster == 61, mess = erster <= 24;
        const QStringList koepfe = mess     ? QStringList{"", "Index", "Analyse", "Index 24h"}
                                   : zusatz ? QStringList{"", "zur weitergeh. Behandlung", "",
                                                          "zur Klärschlamm- entwässerung"}
                                   : abfall ? QStringList{"", "m³", "Entsorgung", "t", "% TS"}
                                            : QStringList{"", "Index"};
        for (int s = 0; s < koepfe.size(); ++s)
            raster->addWidget(new QLabel(koepfe[s], gruppe), 0, s);
        for (int e = erster; e <= bereich.second; ++e)
            Zeile_anlegen(raster, e - erster + 1, e);
        layout->addWidget(gruppe);
    }
    layout->addStretch();
    // The scroll area takes the page as its child, so the tab gets the scroll area rather than the
    // page itself.
    auto* rollen = new QScrollArea;
    rollen->setWidget(seite);
    rollen->setWidgetResizable(true);
    return rollen;
}

void TFo_EKVO_Hessen::Zeile_anlegen(QGridLayout* raster, int zeile, int e) {
    auto* eltern = raster->parentWidget();
    // Each control gets an object name built from the field number and the entry, so it can be
    // found by name; the map entry is what lesen and zeigen iterate over.
    const auto merken = [&](Feld f, QWidget* w, int spalte) {
        w->setObjectName(QStringLiteral("Feld_%1_%2").arg(int(f)).arg(e));
        raster->addWidget(w, zeile, spalte);
        felder_[{int(f), e}] = w;
    };
    auto* name = new QLineEdit(eltern);
    name->setReadOnly(Name_fest(e));
    merken(Feld::Name, name, 0);
    merken(Feld::Index, new QLineEdit(eltern), 1);
    if (Hat_Feld(Feld::Wahl, e)) {
        auto* wahl = new QComboBox(eltern);
        wahl->setEditable(true);
        // Entries up to 24 choose an analysis kind, later ones a disposal route; the box is
        // editable, so a text outside the list is kept.
        for (const auto& t : e <= 24 ? Analysearten() : Entsorgungswege())
            wahl->addItem(q(t));
        merken(Feld::Wahl, wahl, 2);
    }
    if (Hat_Feld(Feld::Index2, e))
        merken(Feld::Index2, new QLineEdit(eltern), 3);
    if (Hat_Feld(Feld::Index3, e))
        merken(Feld::Index3, new QLineEdit(eltern), 4);
}

QWidget* TFo_EKVO_Hessen::Feld_von(Feld f, int eintrag) const {
    // Gives null for any field never created, such as every field of the entries outside the page
    // ranges.
    const auto it = felder_.find({int(f), eintrag});
    return it == felder_.end() ? nullptr : it->second;
}

EKVO_Konfiguration TFo_EKVO_Hessen::lesen() const {
    // Starting from the shown configuration keeps every field without a control unchanged while
    // the controls' texts are written over it.
    EKVO_Konfiguration k = gezeigt_;
    for (const auto& [schluessel, w] : felder_)
        k.text(Feld(schluessel.first), schluessel.second) = Text_von(w).toStdString();
    return k;
}

void TFo_EKVO_Hessen::zeigen(const EKVO_Konfiguration& k) {
    // gezeigt_ must be set here because lesen builds on it.
    gezeigt_ = k;
    for (const auto& [schluessel, w] : felder_)
        Text_setzen(w, q(k.text(Feld(schluessel.first), schluessel.second)));
}

void TFo_EKVO_Hessen::Fehlliste() {
    fehl_->clear();
    // The list reflects the controls' current texts, not the file on disk.
    for (const auto& zeile : Fehlende_Indizes(lesen(), katalog_))
        fehl_->addItem(q(zeile));
}

void TFo_EKVO_Hessen::showEvent(QShowEvent* e) {
    // The file is loaded on every show, so reopening replaces control edits that were not saved.
    zeigen(EKVO_laden(datei_, dialoge_, protokoll_).konfiguration);
    Fehlliste();
    QDialog::showEvent(e);
}

bool TFo_EKVO_Hessen::Speichern() {
    EKVO_Konfiguration k = lesen();
    // Zeroing is only requested when the list shows missing indices and the box is ticked.
    const bool auf_null = fehl_->count() > 0 && auf_null_->isChecked();
    if (!EKVO_speichern(k, katalog_, auf_null, datei_, dialoge_))
        return false;
    // k is shown again after saving, so the state passed to the save becomes both the displayed
    // state and gezeigt_, and the missing list is rebuilt from it.
    zeigen(k);
    Fehlliste();
    return true;
}

void TFo_EKVO_Hessen::closeEvent(QCloseEvent* e) {
    // Answering no closes without saving; answering yes and then failing to save keeps the dialog
    // open.
    if (dialoge_.frage("Änderungen speichern ?") && !Speichern()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace tavona::ekvo
