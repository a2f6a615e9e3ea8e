/*
 * Builds a modal dialog with four tabs for the monthly report options, plus a list of extra
 * overview parameters. The constructor builds each tab, and each tab builder stores its check
 * boxes, button groups and fields in member arrays. `Optionen_zeigen` then fills those widgets
 * from the limits settings, and the extra list is loaded from the option file in `k_.verzeichnis`.
 * Any edit to the list only sets `ungesichert_`. `SichernClick` checks and writes the list and
 * clears that flag. `SpeichernClick` refuses to close while the flag is set; otherwise it collects
 * the options, writes them and accepts. The list and the options go to two separate stores, so the
 * list has to be saved first.
 */
#include "month/ui/monatsbericht_optionen_fenster.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "month/monat_opt.h"
#include "month/ui/einstellungsfenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tavona::monat {
namespace {

// Shown in the name label when the spin box value has no usable catalogue entry.
// `UebernehmenClick` compares the label with this same text to refuse adding the line, so both
// places depend on it.
constexpr const char* kNichtVorhanden = "NICHT VORHANDEN !";

// Source literals hold UTF-8 umlauts, so they are decoded as UTF-8 rather than Latin-1.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// A choice whose buttons are numbered from 0 like the items stored.
QButtonGroup* Auswahl(QObject* eltern, QBoxLayout* ziel, std::initializer_list<const char*> texte) {
    // The group is parented to `eltern`, so Qt deletes it with that object. The buttons get their
    // parent once the layout is installed on a widget.
    auto* gruppe = new QButtonGroup(eltern);
    int nr = 0;
    for (const char* text : texte) {
        auto* knopf = new QRadioButton(u(text));
        // Ids follow the order of `texte`. For example, `{" Zulauf", " Zul.Biol."}` gives ids 0
        // and 1, which are exactly the values kept in `RGM`.
        gruppe->addButton(knopf, nr++);
        ziel->addWidget(knopf);
    }
    return gruppe;
}

// An id without a button, such as a stored value beyond the last choice, leaves the group
// unchanged instead of failing.
void waehlen(QButtonGroup* gruppe, int nr) {
    if (auto* knopf = gruppe->button(nr))
        knopf->setChecked(true);
}

void abwaehlen(QButtonGroup* gruppe) {
    // An exclusive group will not uncheck its checked button. Exclusivity is therefore switched
    // off while clearing and restored afterwards. The result is that no button is checked and
    // `checkedId()` returns -1.
    gruppe->setExclusive(false);
    for (auto* knopf : gruppe->buttons())
        knopf->setChecked(false);
    gruppe->setExclusive(true);
}

} // namespace

TFo_MonBerEinstell::TFo_MonBerEinstell(Optionenkontext kontext, QWidget* eltern)
    : QDialog(eltern), k_(std::move(kontext)), seiten_(new QTabWidget(this)),
      speichern_(new QPushButton(QStringLiteral("Speichern und Ende"), this)),
      beenden_(new QPushButton(QStringLiteral("Beenden ohne Sichern"), this)) {
    setWindowTitle(QStringLiteral(" Monatsbericht einstellen"));
    setModal(true);
    // The page builders assign the member widget pointers, so all four must run before
    // `Optionen_zeigen` and `ParameterChange` use them.
    seiten_->addTab(Ueberblickseite(), QStringLiteral(" Monatsüberblick "));
    seiten_->addTab(Frachtseite(), QStringLiteral(" Tagesfrachten "));
    seiten_->addTab(Zulaufseite(), QStringLiteral(" Zulauf-Messungen "));
    seiten_->addTab(Optionalseite(), QStringLiteral(" Optional "));
    Seiten_und_Knoepfe(*this, seiten_, speichern_, beenden_);

    // The check boxes, radio groups and text lines start from the values currently stored in
    // `k_.limits`.
    Optionen_zeigen(Monatsberichtoptionen_lesen(k_.limits));
    // If the option file cannot be loaded, the empty optional makes the list start empty, and no
    // message is shown.
    for (const auto& zeile : Monat_Opt_laden(k_.verzeichnis).value_or(std::vector<std::string>{}))
        liste_->addItem(QString::fromStdString(zeile));
    // `valueChanged` fires only on a change, so the label for the starting value is set by hand.
    // `setRange(2, 180)` has already clamped the spin box's default 0 to 2.
    ParameterChange();
    connect(speichern_, &QPushButton::clicked, this, &TFo_MonBerEinstell::SpeichernClick);
    // Leaving this way writes nothing and leaves `gespeichert_` false.
    connect(beenden_, &QPushButton::clicked, this, &QDialog::reject);
}

// Stores the box at the position of `n` in `kBerichtsoptionen`. This keeps `optionen_` in the same
// order as `kBerichtsoptionen`, and therefore as `CB[i]` in the options. `n` must appear in that
// list. The object name becomes, for example, "CB61".
QCheckBox* TFo_MonBerEinstell::Optionsfeld(int n, const char* text) {
    const auto stelle = std::find(kBerichtsoptionen.begin(), kBerichtsoptionen.end(), n);
    auto* feld = new QCheckBox(u(text));
    feld->setObjectName(QStringLiteral("CB%1").arg(n));
    optionen_[std::size_t(stelle - kBerichtsoptionen.begin())] = feld;
    return feld;
}

// Returns null for a number not listed in `kBerichtsoptionen`. For a listed number it returns the
// box that a page registered at that position.
QCheckBox* TFo_MonBerEinstell::Option(int n) const {
    const auto stelle = std::find(kBerichtsoptionen.begin(), kBerichtsoptionen.end(), n);
    return stelle == kBerichtsoptionen.end()
               ? nullptr
               : optionen_[std::size_t(stelle - kBerichtsoptionen.begin())];
}

QWidget* TFo_MonBerEinstell::Ueberblickseite() {
    auto* seite = new QWidget;
    auto* reihe = new QHBoxLayout(seite);
    auto* werte = new QGroupBox(QStringLiteral(" Diese Werte anzeigen : "));
    auto* spalte = new QVBoxLayout(werte);
    // Each pair couples the option number, which gives the box's slot and object name, with its
    // label.
    const std::pair<int, const char*> felder[] = {
        {1, " TW-Tage"},
        {2, " Tages-TW-Mittel"},
        {3, " Max. Trockenwetterzulauf"},
        {4, " Gesamtzulauf"},
        {5, " Monatsschmutzwasser"},
        {6, " Fremdwasser"},
        {61, "Fremdwasser manuell eingeben"},
        {7, " Einwohnerwerte"},
        {8, " Auslastung"},
        {9, " Summe Zulauf TW-Tage"},
    };
    for (const auto& [n, text] : felder) {
        // The manual entry belongs to the extraneous water above it.
        auto* zeile = new QHBoxLayout;
        zeile->addSpacing(n == 61 ? 20 : 0);
        zeile->addWidget(Optionsfeld(n, text));
        spalte->addLayout(zeile);
    }
    // Box 61 was registered by the loop just above, so this lookup finds it.
    Option(61)->setToolTip(
        QStringLiteral("Alle Parameter zur Fremdwasserberechnung werden manuell eingeben"));
    reihe->addWidget(werte);

    auto* messungen = new QGroupBox(QStringLiteral(" Zulauf-Messungen "));
    auto* raster = new QGridLayout(messungen);
    const char* stoffe[] = {" BSB ", " CSB ", " Nges ", " Pges "};
    // Rows 0 to 3 are BSB, CSB, Nges and Pges. They fill `rgm_[0..3]`, which the public `RGM(n)`
    // reads with n counted from 1.
    for (int i = 0; i < 4; ++i) {
        auto* knoepfe = new QHBoxLayout;
        rgm_[std::size_t(i)] = Auswahl(this, knoepfe, {" Zulauf", " Zul.Biol."});
        raster->addWidget(beschriftung(stoffe[i]), i, 0);
        raster->addLayout(knoepfe, i, 1);
    }
    // The empty stretching fifth row keeps the four rows at the top of the box.
    raster->setRowStretch(4, 1);
    reihe->addWidget(messungen, 0, Qt::AlignTop);
    return seite;
}

QWidget* TFo_MonBerEinstell::Frachtseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* box = new QGroupBox(QStringLiteral(" Diese Werte berechnen und anzeigen : "));
    box->setToolTip(QStringLiteral("Einstellung hat Einfluß auf den Leistungsvergleich !"));
    auto* felder = new QVBoxLayout(box);
    felder->addWidget(Optionsfeld(11, " BSB Abbauleistung"));
    felder->addWidget(Optionsfeld(12, " P-Ges Abbauleistung"));
    felder->addWidget(Optionsfeld(13, " N-Ges Abbauleistung"));
    felder->addWidget(Optionsfeld(15, " CSB Abbauleistung"));
    spalte->addWidget(box);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFo_MonBerEinstell::Zulaufseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* box = new QGroupBox(QStringLiteral(" Zulauf-Biologie "));
    auto* inhalt = new QVBoxLayout(box);
    inhalt->addWidget(
        Optionsfeld(16, " Einstellungen für Leistungsvergleich in den Monatsbericht \nübernehmen"));
    auto* wahl =
        new QGroupBox(QStringLiteral(" Leistungsvergleich (Zulaufwerte) ermitteln bei : "));
    auto* knoepfe = new QVBoxLayout(wahl);
    // Ids 0 to 2 of these three choices are what `Optionen_sammeln` stores as `RG14`.
    rg14_ = Auswahl(this, knoepfe,
                    {" Nur Trockenwetter-Messungen berücksichtigen",
                     " TW-Messungen (falls vorhanden), sonst andere",
                     " Immer alle Messungen berücksichtigen"});
    inhalt->addWidget(wahl);
    spalte->addWidget(box);

    spalte->addWidget(beschriftung("Benutzte Indizes für den Leistungsvergleich :  "));
    // A single row that displays the six `k_.Messbasis` values read-only, in the column order of
    // the headers.
    auto* tabelle = new QTableWidget(1, 6);
    tabelle->setObjectName(QStringLiteral("SG_Messbasis"));
    tabelle->setHorizontalHeaderLabels(
        {u("BSB"), u("CSB"), u("N-Ges"), u("P-Ges"), u("BSB-Bio"), u("NH4-N")});
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int i = 0; i < 6; ++i) {
        auto* zelle = new QTableWidgetItem(QString::number(k_.Messbasis[std::size_t(i)]));
        zelle->setTextAlignment(Qt::AlignCenter);
        tabelle->setItem(0, i, zelle);
    }
    // The fixed height is the header, plus the one row, plus the frame on both sides. This leaves
    // neither empty space below the row nor a scrollbar.
    tabelle->setFixedHeight(tabelle->horizontalHeader()->sizeHint().height() +
                            tabelle->rowHeight(0) + 2 * tabelle->frameWidth());
    spalte->addWidget(tabelle);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFo_MonBerEinstell::Optionalseite() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* textraster = new QGridLayout;
    // Labels read "Text 1" to "Text 3" while the array index is 0 to 2. `E_Text(n)` takes the
    // label's number.
    for (int i = 0; i < 3; ++i) {
        texte_[std::size_t(i)] = new QLineEdit;
        // The temporary string lives until the end of the full expression, so the `c_str()`
        // pointer stays valid during the call.
        textraster->addWidget(beschriftung(("Text " + std::to_string(i + 1)).c_str()), i, 0);
        textraster->addWidget(texte_[std::size_t(i)], i, 1);
    }
    spalte->addLayout(textraster);

    auto* box = new QGroupBox(QStringLiteral(" Zusätzlich in Übersicht anzeigen "));
    auto* reihe = new QHBoxLayout(box);
    liste_ = new QListWidget;
    liste_->setMinimumWidth(260);
    reihe->addWidget(liste_, 1);
    auto* rechts = new QVBoxLayout;
    auto* nummer = new QHBoxLayout;
    parameter_ = new QSpinBox;
    parameter_->setRange(2, 180);
    nummer->addWidget(beschriftung("Parameter Nr."));
    nummer->addWidget(parameter_);
    nummer->addStretch(1);
    rechts->addLayout(nummer);
    name_ = beschriftung("");
    name_->setMinimumWidth(200);
    rechts->addWidget(name_);
    uebernehmen_ = new QPushButton(QStringLiteral("In die Liste übernehmen"));
    entfernen_ = new QPushButton(QStringLiteral("Aus der Liste entfernen"));
    rechts->addWidget(uebernehmen_);
    rechts->addWidget(entfernen_);
    auto* typbox = new QGroupBox(QStringLiteral(" Typ "));
    auto* typen = new QHBoxLayout(typbox);
    // Ids 0 to 4 (Min. to Mit.) are the type numbers that `Typ_setzen` and `Typ_der_Zeile` work
    // with.
    typ_ = Auswahl(this, typen, {"Min.", "Max.", "Anz.", "Sum.", "Mit."});
    rechts->addWidget(typbox);
    sichern_ = new QPushButton(QStringLiteral("Sichern"));
    rechts->addWidget(sichern_);
    rechts->addStretch(1);
    reihe->addLayout(rechts);
    spalte->addWidget(box, 1);

    // Every spin box change refreshes the name label and clears the type choice.
    connect(parameter_, &QSpinBox::valueChanged, this, &TFo_MonBerEinstell::ParameterChange);
    connect(uebernehmen_, &QPushButton::clicked, this, &TFo_MonBerEinstell::UebernehmenClick);
    connect(entfernen_, &QPushButton::clicked, this, &TFo_MonBerEinstell::EntfernenClick);
    connect(liste_, &QListWidget::itemClicked, this, &TFo_MonBerEinstell::ListeClick);
    connect(typ_, &QButtonGroup::idClicked, this, &TFo_MonBerEinstell::TypClick);
    connect(sichern_, &QPushButton::clicked, this, &TFo_MonBerEinstell::SichernClick);
    return seite;
}

// Index `i` of `CB` matches `optionen_[i]` because `Optionsfeld` places boxes by their position in
// `kBerichtsoptionen`. Stored radio values without a matching button leave that group unchecked.
void TFo_MonBerEinstell::Optionen_zeigen(const Monatsberichtoptionen& o) {
    for (std::size_t i = 0; i < optionen_.size(); ++i)
        optionen_[i]->setChecked(o.CB[i]);
    for (std::size_t i = 0; i < 4; ++i)
        waehlen(rgm_[i], o.RGM[i]);
    waehlen(rg14_, o.RG14);
    for (std::size_t i = 0; i < 3; ++i)
        texte_[i]->setText(QString::fromStdString(o.Textzusatz[i]));
}

// `std::max(0, …)` turns "nothing checked" (-1) into 0. A group the user never set is therefore
// stored as its first choice.
Monatsberichtoptionen TFo_MonBerEinstell::Optionen_sammeln() const {
    Monatsberichtoptionen o;
    for (std::size_t i = 0; i < optionen_.size(); ++i)
        o.CB[i] = optionen_[i]->isChecked();
    for (std::size_t i = 0; i < 4; ++i)
        o.RGM[i] = std::max(0, rgm_[i]->checkedId());
    o.RG14 = std::max(0, rg14_->checkedId());
    for (std::size_t i = 0; i < 3; ++i)
        o.Textzusatz[i] = texte_[i]->text().toStdString();
    return o;
}

// Copies the visible list from top to bottom, which is the order in which it is checked and saved.
std::vector<std::string> TFo_MonBerEinstell::Zeilen() const {
    std::vector<std::string> zeilen;
    for (int i = 0; i < liste_->count(); ++i)
        zeilen.push_back(liste_->item(i)->text().toStdString());
    return zeilen;
}

// Only marks the list as changed. The file is written only by `SichernClick`.
void TFo_MonBerEinstell::Liste_geaendert() {
    ungesichert_ = true;
}

// Both a catalogue record and a catalogue entry are needed. A record whose `Position` is below 2,
// or a missing entry, shows the marker, and that blocks adding the line.
void TFo_MonBerEinstell::ParameterChange() {
    const auto& daten = k_.katalog.parameter(parameter_->value());
    const auto* eintrag = k_.katalog.eintrag_von(parameter_->value());
    name_->setText(daten.Position < 2 || !eintrag
                       ? u(kNichtVorhanden)
                       : QString::fromStdString(eintrag->Name).trimmed());
    // The type belongs to a list line, not to the spin box, so changing the number drops any type
    // shown for the previously clicked line.
    abwaehlen(typ_);
}

// The new line is built by `Zusatzzeile` from the number and the trimmed name in the label.
// Nothing here rejects duplicates; the whole list is only checked by `Zusatzliste_pruefen` when
// saving.
void TFo_MonBerEinstell::UebernehmenClick() {
    if (name_->text() == u(kNichtVorhanden))
        return;
    liste_->addItem(
        QString::fromStdString(Zusatzzeile(parameter_->value(), name_->text().toStdString())));
    Liste_geaendert();
}

// `currentRow()` is -1 when no line is current, and then nothing is removed. `takeItem` hands
// ownership to the caller, so the item is deleted here.
void TFo_MonBerEinstell::EntfernenClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0)
        return;
    delete liste_->takeItem(zeile);
    Liste_geaendert();
}

void TFo_MonBerEinstell::ListeClick() {
    const auto* zeile = liste_->currentItem();
    // A line from which `Typ_der_Zeile` reads no type clears all type buttons instead of leaving
    // the previous line's choice visible.
    const auto typ = zeile ? Typ_der_Zeile(zeile->text().toStdString()) : std::nullopt;
    if (typ)
        waehlen(typ_, *typ);
    else
        abwaehlen(typ_);
}

// Rewrites the current line with the clicked type id through `Typ_setzen`. With no current line,
// the click only checks the button and nothing is marked changed.
void TFo_MonBerEinstell::TypClick(int typ) {
    auto* zeile = liste_->currentItem();
    if (!zeile)
        return;
    zeile->setText(QString::fromStdString(Typ_setzen(zeile->text().toStdString(), typ)));
    Liste_geaendert();
}

void TFo_MonBerEinstell::SichernClick() {
    const auto zeilen = Zeilen();
    // A failed check shows its message and stops. `ungesichert_` stays set, so the dialog still
    // cannot be closed with "Speichern und Ende".
    if (const auto fehler = Zusatzliste_pruefen(zeilen)) {
        k_.dialoge.meldung(*fehler);
        return;
    }
    // A failed write is reported with the file name `kMonatOptDatei`, and the unsaved flag is
    // kept.
    if (!Monat_Opt_speichern(k_.verzeichnis, zeilen))
        return k_.dialoge.meldung("Fehler ! " + std::string(kMonatOptDatei) +
                                  " wurde nicht gesichert.");
    ungesichert_ = false;
    // Saving an empty list succeeds without any confirmation message.
    if (!zeilen.empty())
        k_.dialoge.meldung("Zusatzparameter gesichert.");
}

void TFo_MonBerEinstell::SpeichernClick() {
    // Refuses to close while list edits are unsaved, so options and list cannot drift apart
    // silently.
    if (ungesichert_)
        return k_.dialoge.meldung("Sichern Sie zuerst die Liste der Zusatzparameter !");
    // This warning appears on every save, whether or not those tabs were changed.
    k_.dialoge.meldung(
        "Achtung bei Veränderungen in <Tagesfrachten> und <Zulauf-Messungen> :\r\nDie Daten für "
        "den Leistungsvergleich werden im Monatsbericht ermittelt.\r\nSie müssen neue "
        "Monatsberichte erstellen, um Ihre Änderung wirksam\r\nwerden zu lassen !");
    // The options are written only after the warning is dismissed, and `gespeichert_` tells the
    // caller this happened.
    Monatsberichtoptionen_schreiben(Optionen_sammeln(), k_.limits);
    gespeichert_ = true;
    accept();
}

} // namespace tavona::monat
