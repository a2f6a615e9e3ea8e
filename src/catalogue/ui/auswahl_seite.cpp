/*
 * The page keeps the catalogue's report and graph selection in step with two list widgets and a
 * template box. The radio buttons set `art_`, which picks the list shown and whether "Vorlage
 * bearbeiten" is visible; a click on them fetches the template lists again. Selecting rows writes
 * every row's flag into the catalogue, while choosing a template changes the catalogue and then
 * redraws both lists from it. Signal blockers around programmatic list and box changes keep those
 * redraws from flowing back into the catalogue. Saving gets a name from an input box or the graph
 * settings window and adds it to the box.
 */
#include "catalogue/ui/auswahl_seite.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/auswahlvorlagen.h"
#include "catalogue/grafikauswahl_bearbeiten.h"
#include "catalogue/ui/grafikeinstellungen_fenster.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavona::katalog {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Word-wrapped hint label for the narrow fixed-width column.
QLabel* Hinweis(const char* text, QWidget* eltern) {
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    // "<Shift>" is text, not markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The catalogue index that Listen_fuellen stored on the row.
int Index_von(const QListWidgetItem* element) {
    return element->data(Qt::UserRole).toInt();
}

} // namespace

// Liste_bauen touches no member, so it can run inside the initializer list; widgets made without a
// parent get one when the layouts below add them.
Auswahl_Seite::Auswahl_Seite(Katalogumgebung umgebung, Anlagenkatalog& anlage, QWidget* eltern)
    : QWidget(eltern), u_(std::move(umgebung)), anlage_(anlage), wahl_(new QButtonGroup(this)),
      berichte_(new QRadioButton(QStringLiteral("Berichte"))),
      grafik_(new QRadioButton(QStringLiteral("Grafik"))),
      export_(new QRadioButton(QStringLiteral("Export"))), vorlagen_(new QComboBox),
      listen_(new QStackedWidget), berichtsliste_(Liste_bauen()), grafikliste_(Liste_bauen()),
      speichern_(new QPushButton(QStringLiteral("  Auswahl als Vorlage speichern"))),
      bearbeiten_(new QPushButton(QStringLiteral("Vorlage bearbeiten"))) {
    // The fixed-width control column sits on the left; the stacked lists take the remaining width
    // (stretch 1).
    auto* reihe = new QHBoxLayout(this);
    reihe->addWidget(Wahl_bauen());
    listen_->addWidget(berichtsliste_);
    listen_->addWidget(grafikliste_);
    reihe->addWidget(listen_, 1);

    // Matches the initial `art_`; setChecked from code emits no click, so ArtClick does not run
    // here.
    berichte_->setChecked(true);
    // Only the graph and export kinds use this button; Art_zeigen shows it for them.
    bearbeiten_->hide();
    connect(wahl_, &QButtonGroup::idClicked, this, &Auswahl_Seite::ArtClick);
    // activated fires on user choices only, not on the setCurrentText and setCurrentIndex calls
    // elsewhere on this page.
    connect(vorlagen_, &QComboBox::activated, this, &Auswahl_Seite::VorlageClick);
    // itemSelectionChanged also fires for setSelected from code, which is why the redraws block
    // signals.
    connect(berichtsliste_, &QListWidget::itemSelectionChanged, this,
            &Auswahl_Seite::BerichtslisteClick);
    connect(grafikliste_, &QListWidget::itemSelectionChanged, this,
            &Auswahl_Seite::GrafiklisteClick);
    connect(speichern_, &QPushButton::clicked, this, &Auswahl_Seite::SpeichernClick);
    connect(bearbeiten_, &QPushButton::clicked, this, &Auswahl_Seite::BearbeitenClick);
}

QWidget* Auswahl_Seite::Wahl_bauen() {
    auto* spalte = new QWidget(this);
    auto* links = new QVBoxLayout(spalte);
    links->setContentsMargins(0, 0, 0, 0);
    auto* art = new QGroupBox(QStringLiteral(" Auswahl für "), spalte);
    auto* knoepfe = new QVBoxLayout(art);
    for (auto* knopf : {berichte_, grafik_, export_})
        knoepfe->addWidget(knopf);
    // The button ids are the Auswahlart values, so ArtClick can cast the id back.
    wahl_->addButton(berichte_, int(Auswahlart::Berichte));
    wahl_->addButton(grafik_, int(Auswahlart::Grafik));
    wahl_->addButton(export_, int(Auswahlart::Export));
    links->addWidget(art);

    auto* box = new QGroupBox(QStringLiteral("Vorhandene Vorlagen"), spalte);
    auto* boxReihe = new QVBoxLayout(box);
    boxReihe->addWidget(vorlagen_);
    vorlagen_->setToolTip(QStringLiteral("Wählen Sie hier eine gespeicherte Auswahl"));
    links->addWidget(box);

    speichern_->setToolTip(QStringLiteral("Hiermit können Sie Ihre Auswahl fest speichern"));
    links->addWidget(speichern_);
    links->addWidget(bearbeiten_);
    links->addSpacing(12);
    links->addWidget(Hinweis(
        "Wählen Sie mit Hilfe der <Shift> - oder <Strg> Tasten mehrere Werte aus. ", spalte));
    links->addWidget(
        Hinweis("Sie können die Auswahl auch fest in einer Vorlage-Datei speichern.", spalte));
    links->addStretch();
    spalte->setFixedWidth(250);
    return spalte;
}

QListWidget* Auswahl_Seite::Liste_bauen() {
    auto* liste = new QListWidget;
    // Extended selection gives the Shift/Ctrl multi-selection the hint text describes.
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return liste;
}

// The lists are filled before Art_zeigen marks their rows; the box uses the template lists fetched
// by the load, with no new fetch.
void Auswahl_Seite::Anlage_geladen() {
    art_ = Auswahlart::Berichte;
    berichte_->setChecked(true);
    Listen_fuellen();
    Art_zeigen(anlage_.vorlagen);
}

// The template names may have changed on the server since the plant was loaded.
void Auswahl_Seite::ArtClick(int art) {
    art_ = Auswahlart(art);
    // The fetched lists replace the plant's copy before the box is rebuilt from them.
    anlage_.vorlagen = AuswahlHolen(u_);
    Art_zeigen(anlage_.vorlagen);
}

void Auswahl_Seite::Art_zeigen(const Vorlagenlisten& listen) {
    const Vorlagenbox box = Vorlagenbox_fuellen(art_, listen);
    const QSignalBlocker stumm(vorlagen_);
    vorlagen_->clear();
    for (const auto& eintrag : box.Eintraege)
        vorlagen_->addItem(q(eintrag));
    vorlagen_->setCurrentText(q(box.gezeigt));
    const bool bericht = art_ == Auswahlart::Berichte;
    // Export shares the graph list and the catalogue's graph flags; only the reports kind shows
    // the report list.
    listen_->setCurrentWidget(bericht ? berichtsliste_ : grafikliste_);
    bearbeiten_->setVisible(!bericht);
    // Both lists are redrawn from the catalogue, so after a change of kind the marks match what is
    // stored.
    Auswahl_zeigen();
}

// Rows start unselected, carrying the index under Qt::UserRole; display-list indices without a
// catalogue entry get no row.
void Auswahl_Seite::Listen_fuellen() {
    const Katalog& k = anlage_.katalog;
    for (auto* liste : {berichtsliste_, grafikliste_}) {
        // Blocked so clearing and refilling fires no selection handler, which for the graph list
        // would switch the box to "Variabel".
        const QSignalBlocker stumm(liste);
        liste->clear();
        for (int index : k.Anzeigeliste())
            if (const auto* eintrag = k.eintrag_von(index)) {
                auto* element = new QListWidgetItem(q(eintrag->Name).trimmed(), liste);
                element->setData(Qt::UserRole, index);
            }
    }
}

// Report rows follow Berichtsauswahl, graph rows the parameter's graph setting.
void Auswahl_Seite::Auswahl_zeigen() {
    const Katalog& k = anlage_.katalog;
    for (auto* liste : {berichtsliste_, grafikliste_}) {
        // Without the block, marking row 0 would run the click handler, which writes all rows,
        // including those not yet updated, back into the catalogue and undoes a template just
        // applied.
        const QSignalBlocker stumm(liste);
        for (int zeile = 0; zeile < liste->count(); ++zeile) {
            auto* element = liste->item(zeile);
            const auto& p = k.parameter(Index_von(element));
            element->setSelected(liste == berichtsliste_ ? p.Berichtsauswahl
                                                         : p.Grafik.ausgewaehlt());
        }
    }
    // Editing is possible only while some parameter is marked for graphs.
    bearbeiten_->setEnabled(!Grafikparameter(k).empty());
}

void Auswahl_Seite::BerichtslisteClick() {
    // The report selection is written only while the reports kind is active.
    if (art_ != Auswahlart::Berichte)
        return;
    // Every row is written, not just the changed one, so the catalogue matches the whole list.
    for (int zeile = 0; zeile < berichtsliste_->count(); ++zeile) {
        const auto* element = berichtsliste_->item(zeile);
        anlage_.katalog.Berichtsauswahl_setzen(Index_von(element), element->isSelected());
    }
}

// A manual change of the graph list no longer matches a stored template.
void Auswahl_Seite::GrafiklisteClick() {
    {
        const QSignalBlocker stumm(vorlagen_);
        // On a non-editable box this selects "Variabel" only if the box lists it.
        vorlagen_->setCurrentText(QStringLiteral("Variabel"));
    }
    for (int zeile = 0; zeile < grafikliste_->count(); ++zeile) {
        const auto* element = grafikliste_->item(zeile);
        Grafik_waehlen(anlage_.katalog, Index_von(element), element->isSelected());
    }
    bearbeiten_->setEnabled(!Grafikparameter(anlage_.katalog).empty());
}

// Applies the chosen template to the catalogue for the current kind, then redraws both lists from
// it.
void Auswahl_Seite::VorlageClick(int zeile) {
    Vorlage_waehlen(art_, vorlagen_->itemText(zeile).toStdString(), u_, anlage_.katalog);
    Auswahl_zeigen();
}

// Graph templates are named in the window "Grafikeinstellungen", report and
// export templates in the input box.
void Auswahl_Seite::SpeichernClick() {
    if (!Vorlage_speicherbar(art_, anlage_.katalog, u_.dialoge))
        return;
    // For graphs the name comes from the window's group field, which starts empty; other kinds ask
    // in an input box. Without a name nothing is saved.
    const auto name =
        art_ == Auswahlart::Grafik ? Grafikeinstellungen("") : Vorlagenname_erfragen(u_.dialoge);
    if (name && Vorlage_speichern(art_, *name, u_, anlage_.katalog))
        Vorlage_eintragen(*name);
}

// The scales of the marked parameters; the template is saved under the name
// the window returns. The box's own entries name no template.
void Auswahl_Seite::BearbeitenClick() {
    const std::string gezeigt = vorlagen_->currentText().toStdString();
    const bool eigener = gezeigt == "Keine" || gezeigt == "Variabel";
    // For those entries the group field starts empty; otherwise it starts with the shown
    // template's name.
    const auto name = Grafikeinstellungen(eigener ? std::string() : gezeigt);
    if (name && Vorlage_speichern(art_, *name, u_, anlage_.katalog))
        Vorlage_eintragen(*name);
}

// The window runs modally on the page's catalogue; a name comes back only when it was accepted
// through "Gruppe speichern", or by closing with a name it accepts.
std::optional<std::string> Auswahl_Seite::Grafikeinstellungen(const std::string& gruppe) {
    TFo_Grafikeinstellungen fenster(u_, anlage_.katalog, gruppe, this);
    if (fenster.exec() != QDialog::Accepted)
        return std::nullopt;
    return fenster.Gruppenname();
}

void Auswahl_Seite::Vorlage_eintragen(const std::string& name) {
    const QSignalBlocker stumm(vorlagen_);
    // MatchFixedString compares without case, so "Regen" and "REGEN" share one entry.
    if (vorlagen_->findText(q(name), Qt::MatchFixedString) < 0)
        vorlagen_->addItem(q(name));
    // Looked up again so an existing entry that differs in case is selected and no duplicate is
    // added.
    vorlagen_->setCurrentIndex(vorlagen_->findText(q(name), Qt::MatchFixedString));
}

} // namespace tavona::katalog
