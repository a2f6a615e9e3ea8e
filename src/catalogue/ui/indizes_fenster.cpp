/*
 * Builds a modal dialog with one locked digit field per index role of the chosen `Indexdialog`
 * kind, grouped into titled boxes, beside a list of the fields whose index the catalogue lacks.
 * The constructor lays out the fields with `Felder_bauen`, fills them from the roles with
 * `Felder_fuellen`, and then builds the missing list from the field texts. Each user edit rebuilds
 * that list. "Ändern" unlocks the fields once, and only when `darf_aendern` agrees. Saving passes
 * the texts and the "set to 0" choice to `Felder_speichern`, then shows in the fields the texts
 * the roles took. Closing with unlocked, unsaved fields asks first.
 */
#include "catalogue/ui/indizes_fenster.h"

#include "catalogue/indexrollen.h"
#include "core/dialoge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tavona::katalog {
namespace {

using enum Rollengruppe;

// The box a run of fields with the same prefix stands in, named after its first role.
const char* Boxtitel(Rollengruppe gruppe) {
    // MesZul and Zulauf share the title " Zulauf ", and Abbau and Auslast share one title.
    switch (gruppe) {
    case MesZul:
        return " Zulauf ";
    case MesZulBio:
        return " Ablauf Vorklärung ";
    case MesAbl:
        return " Ablauf ";
    case FraZul:
        return " Fracht Zulauf ";
    case FraZulBio:
        return " Fra. Zul. Biologie ";
    case FraAbl:
        return " Fracht Ablauf ";
    case Zulauf:
        return " Zulauf ";
    case Abbau:
    case Auslast:
        return " Abbauleistung";
    case StromGB:
        return " Stromverbrauch ";
    }
    // Any group not listed above gets an empty box title.
    return "";
}

// Only fields of the Zulauf group show a unit: the one with Zeile 3 shows "(cbm)", every other one
// shows "(l/s)".
const char* Einheit(const Indexfeld& f) {
    if (f.Gruppe != Zulauf)
        return "";
    return f.Zeile == 3 ? "(cbm)" : "(l/s)";
}

// Only the three measurement groups get a tooltip, and only for Zeile 8 and 9; every other field
// gets an empty tooltip.
const char* Hinweis(const Indexfeld& f) {
    if (f.Gruppe != MesZul && f.Gruppe != MesZulBio && f.Gruppe != MesAbl)
        return "";
    return f.Zeile == 8   ? "Index für absetzbare Stoffe"
           : f.Zeile == 9 ? "Index für abfiltrierbare Stoffe"
                          : "";
}

// Reads the bytes as UTF-8, matching `toStdString` in `Feldtexte`.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The list, checkbox and buttons are parented to the dialog, so Qt deletes them with it.
TFo_Indizes::TFo_Indizes(Indexdialog art, const Katalog& katalog, Indexrollen& rollen,
                         Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern), art_(art), katalog_(katalog), rollen_(rollen), dialoge_(dialoge),
      fehlend_(new QListWidget(this)),
      null_(new QCheckBox(QStringLiteral("Einträge auf >0< setzen"), this)),
      aendern_(new QPushButton(art == Indexdialog::Messungen ? QStringLiteral("  Ändern")
                                                             : QStringLiteral("Ändern"),
                               this)),
      speichern_(new QPushButton(QStringLiteral("Speichern && zurück"), this)) {
    setWindowTitle(art == Indexdialog::Messungen
                       ? QStringLiteral("Indizes der Messungen")
                       : QStringLiteral("Indizes für Fracht, Zulauf & Wirkgrad"));
    setModal(true);
    // Locked fields look locked and stay readable.
    setStyleSheet(QStringLiteral("QLineEdit:read-only { background: palette(window); }"));

    auto* rechts = new QVBoxLayout;
    auto* text = new QLabel(QStringLiteral("Fügen Sie fehlende Parameter als Stammdaten ein oder "
                                           "setzen Sie die entsprechenden Felder auf  >0< oder "
                                           "einen vorhandenen Index."),
                            this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    rechts->addWidget(text);
    auto* box = new QGroupBox(QStringLiteral(" Folgende Werte sind nicht konfiguriert : "), this);
    auto* boxSpalte = new QVBoxLayout(box);
    boxSpalte->addWidget(fehlend_);
    fehlend_->setToolTip(QStringLiteral("Diese Indizes sind im Betriebstagebuch nicht vergeben !"));
    rechts->addWidget(box, 1);
    null_->setToolTip(QStringLiteral("0 = nicht vorhanden"));
    rechts->addWidget(null_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(aendern_);
    knoepfe->addWidget(speichern_);
    rechts->addLayout(knoepfe);

    // Passing `this` installs the row as the dialog's layout; the right column, with stretch 1,
    // takes any extra width.
    auto* reihe = new QHBoxLayout(this);
    reihe->addWidget(Felder_bauen());
    reihe->addLayout(rechts, 1);

    // `texte` is indexed by position in `felder_`, so it has to hold one text per field in
    // `Indexfelder` order.
    const auto texte = Felder_fuellen(art_, rollen_);
    for (std::size_t i = 0; i < felder_.size(); ++i)
        felder_[i]->setText(q(texte[i]));
    // The list must be built after the texts are set, because it is computed from them.
    Fehlliste_fuellen();
    connect(aendern_, &QPushButton::clicked, this, &TFo_Indizes::AendernClick);
    connect(speichern_, &QPushButton::clicked, this, &TFo_Indizes::SpeichernClick);
}

// The fields in boxes of three columns, each box one role group as the
// prefixes of the missing-field list name them.
QWidget* TFo_Indizes::Felder_bauen() {
    auto* flaeche = new QWidget(this);
    auto* raster = new QGridLayout(flaeche);
    raster->setContentsMargins(0, 0, 0, 0);
    // One validator is shared by all fields and accepts zero to three digits: "" and "042" pass,
    // while a fourth digit or a letter is refused.
    auto* ziffern =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this);
    QGridLayout* zeilen = nullptr;
    const char* praefix = nullptr;
    int boxen = 0;
    for (const Indexfeld& f : Indexfelder(art_)) {
        // Prefixes are compared as pointers, so a new box starts whenever a field's `Praefix`
        // pointer differs from the previous field's. On the first field `praefix` is null, so a
        // box always exists before `zeilen` is used.
        if (f.Praefix != praefix) {
            praefix = f.Praefix;
            auto* box = new QGroupBox(QString::fromUtf8(Boxtitel(f.Gruppe)), flaeche);
            zeilen = new QGridLayout(box);
            // Boxes fill the grid row by row, three to a row: box 0 goes to (0,0), box 3 to (1,0),
            // box 4 to (1,1).
            raster->addWidget(box, boxen / 3, boxen % 3, Qt::AlignTop);
            ++boxen;
        }
        const int zeile = zeilen->rowCount();
        zeilen->addWidget(new QLabel(QString::fromUtf8(f.Beschriftung)), zeile, 0);
        auto* feld = new QLineEdit;
        // For example, the field with `Nummer` 7 is named "E_Index7", so code can find it by name.
        feld->setObjectName(QStringLiteral("E_Index%1").arg(f.Nummer));
        feld->setValidator(ziffern);
        feld->setFixedWidth(56);
        // The fields stay locked until `AendernClick` unlocks them.
        feld->setReadOnly(true);
        feld->setToolTip(QString::fromUtf8(Hinweis(f)));
        // `textEdited` fires only on user input, not on `setText`, so the constructor and
        // `speichern` refresh the list themselves.
        connect(feld, &QLineEdit::textEdited, this, &TFo_Indizes::Fehlliste_fuellen);
        zeilen->addWidget(feld, zeile, 1);
        zeilen->addWidget(new QLabel(QString::fromUtf8(Einheit(f))), zeile, 2);
        // The order of `felder_` is the order of `Indexfelder`, which `Feldtexte` and the index
        // loops rely on.
        felder_.push_back(feld);
    }
    return flaeche;
}

std::vector<std::string> TFo_Indizes::Feldtexte() const {
    std::vector<std::string> texte;
    for (const auto* feld : felder_)
        texte.push_back(feld->text().toStdString());
    return texte;
}

// Rebuilds the list from scratch, one item per line that `Nicht_konfiguriert` returns for the
// current texts.
void TFo_Indizes::Fehlliste_fuellen() {
    fehlend_->clear();
    for (const auto& zeile : Nicht_konfiguriert(art_, Feldtexte(), katalog_))
        fehlend_->addItem(q(zeile));
}

void TFo_Indizes::AendernClick() {
    // The default `darf_aendern` always returns false, so "Ändern" does nothing until a caller
    // sets it.
    if (geaendert_ || !darf_aendern())
        return;
    // Once set, `geaendert_` is never cleared; it makes saving and the closing question apply.
    geaendert_ = true;
    for (auto* feld : felder_)
        feld->setReadOnly(false);
}

// The fields as the roles took them ("Einträge auf >0< setzen" may have set some to 0).
bool TFo_Indizes::speichern() {
    auto texte = Feldtexte();
    // Missing entries are set to 0 only when the list is non-empty and the box is checked.
    const bool auf_null = fehlend_->count() > 0 && null_->isChecked();
    if (const auto meldung = Felder_speichern(art_, texte, auf_null, katalog_, rollen_)) {
        // On failure the message is shown, the fields keep their texts and `gespeichert_` stays
        // unchanged.
        dialoge_.meldung(*meldung);
        return false;
    }
    // The roles may have changed the texts (for example to 0), so the fields and the list are
    // refreshed from them.
    for (std::size_t i = 0; i < felder_.size(); ++i)
        felder_[i]->setText(q(texte[i]));
    Fehlliste_fuellen();
    gespeichert_ = true;
    return true;
}

void TFo_Indizes::SpeichernClick() {
    // Saving first tries to unlock. If the right is refused, `geaendert_` stays false and the
    // dialog closes without storing; a failed save keeps it open.
    AendernClick();
    if (geaendert_ && !speichern())
        return;
    accept();
}

void TFo_Indizes::reject() {
    // The question is asked only for unlocked, unsaved fields. Answering no closes without saving;
    // a failed save keeps the dialog open.
    if (geaendert_ && !gespeichert_ && dialoge_.frage("Änderungen speichern ?") && !speichern())
        return;
    QDialog::reject();
}

} // namespace tavona::katalog
