/*
 * An editor for a plant's yearly AQS data as a grid, with a remark for each data column. The year
 * box drives Jahr_laden, which first saves pending edits, then fetches that year's file from the
 * server in the text or binary form set in the settings, and fills the grid. Speichern writes the
 * grid back in the same form and sends it. While the grid or memo is filled, laedt_ is set, so
 * only user edits set geaendert_. A click in the last row opens the remark panel for that column,
 * and the next grid click saves and sends the remark.
 */
#include "ekvo/ui/tfo_aqs.h"

#include "catalogue/dateiinhalt.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "core/win1252.h"
#include "ekvo/aqs_druck.h"
#include "ekvo/dateitransfer.h"
#include "report/qt/seitendruck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {
namespace {

constexpr const char* kSektion = "AQS";
const char* const kVorgabeParameter[] = {"BSB",   "CSB",   "NH4-N", "NO3-N",
                                         "NO2-N", "P-Ges", "N-Ges", "TIN"};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::vector<std::string> Zeilen_lesen(const std::filesystem::path& datei) {
    // When Datei_einlesen yields nothing, the empty text leaves no lines once trailing empty lines
    // are dropped.
    std::vector<std::string> zeilen =
        katalog::Zeilen_trennen(katalog::Datei_einlesen(datei).value_or(""));
    for (std::string& z : zeilen)
        z = win1252_nach_utf8(z);
    while (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

} // namespace

TFo_AQS::TFo_AQS(AQS_Umgebung u, QWidget* eltern) : QDialog(eltern), u_(u) {
    setWindowTitle(QStringLiteral("AQS-Formular"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    jahr_ = new QSpinBox(this);
    jahr_->setRange(1995, 2030);
    jahrtext_ = new QLabel(QStringLiteral("AQS-Daten von :"), this);
    text_ = new QCheckBox(QStringLiteral("Text in Messwerten erlauben"), this);
    text_->setToolTip(QStringLiteral("auch Eingaben wie \" < 12 \" oder \" > 27\" erlaubt"));
    drucken_ = new QPushButton(QStringLiteral("Drucken"), this);
    speichern_ = new QPushButton(QStringLiteral("Speichern"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    oben->addWidget(new QLabel(QStringLiteral("Jahr"), this));
    oben->addWidget(jahr_);
    oben->addWidget(jahrtext_);
    oben->addStretch();
    oben->addWidget(text_);
    for (auto* k : {drucken_, speichern_, zurueck_})
        oben->addWidget(k);
    spalte->addLayout(oben);
    spalte->addWidget(new QLabel(QStringLiteral("EM = Eigenmessung, LM = Labormessung"), this));
    gitter_ = new QTableWidget(this);
    gitter_->setColumnCount(8);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    spalte->addWidget(gitter_, 1);
    panel_ = new QWidget(this);
    auto* p = new QVBoxLayout(panel_);
    datum_ = new QLabel(panel_);
    memo_ = new QPlainTextEdit(panel_);
    memo_->setToolTip(QStringLiteral("Zum Speichern der Bemerkung auf eine  Gitterzelle klicken"));
    p->addWidget(datum_);
    p->addWidget(memo_);
    panel_->hide();
    spalte->addWidget(panel_);
    resize(900, 640);

    connect(jahr_, &QSpinBox::valueChanged, this, &TFo_AQS::Jahr_laden);
    connect(text_, &QCheckBox::clicked, this, &TFo_AQS::CB_TextClick);
    connect(speichern_, &QPushButton::clicked, this, &TFo_AQS::Speichern);
    connect(drucken_, &QPushButton::clicked, this, &TFo_AQS::Bt_DruckenClick);
    connect(zurueck_, &QPushButton::clicked, this, &TFo_AQS::close);
    connect(gitter_, &QTableWidget::cellClicked, this, &TFo_AQS::Zelle_geklickt);
    // Changes made while laedt_ is set come from filling the grid, not from the user, and are
    // ignored.
    connect(gitter_, &QTableWidget::cellChanged, this, [this] {
        if (!laedt_)
            geaendert_ = true;
    });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!laedt_)
            geaendert_ = true;
    });
}

void TFo_AQS::Einstellungen_lesen() {
    Einstellungsdatei& ini = u_.tavona_ini;
    textdatei_ = ini.lese_bool(kSektion, "Textdatei", false);
    // nPar is clamped to 1..kAQSTextParameter and written back, so the settings file always holds
    // the count in use.
    const int n =
        int(std::clamp<long long>(ini.lese_ganzzahl(kSektion, "nPar", 6), 1, kAQSTextParameter));
    ini.schreibe_ganzzahl(kSektion, "nPar", n);
    parameter_.clear();
    for (int i = 1; i <= n; ++i) {
        const std::string key = "Par_" + std::to_string(i);
        // The first eight parameters default to the listed names and later ones to "---"; writing
        // each back creates the key when it was missing.
        parameter_.push_back(
            ini.lese_text(kSektion, key, i <= 8 ? kVorgabeParameter[i - 1] : "---"));
        ini.schreibe(kSektion, key, parameter_.back());
    }
}

void TFo_AQS::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show sets the dialog up; later shows keep the loaded year and its edits.
    if (std::exchange(gezeigt_, true))
        return;
    Einstellungen_lesen();
    text_->setChecked(textdatei_);
    Beschriften();
    // If the box already shows the working year, setting it would emit no valueChanged, so the
    // year is loaded directly.
    if (jahr_->value() == u_.Arbeitsjahr)
        Jahr_laden(u_.Arbeitsjahr);
    else
        jahr_->setValue(u_.Arbeitsjahr);
}

void TFo_AQS::Beschriften() {
    Gitter_fuellen(AQS_Tabelle_leer(parameter_));
    gitter_->setColumnWidth(0, 100);
    gitter_->setColumnWidth(1, 30);
}

austausch::Tabelle TFo_AQS::Tabelle() const {
    austausch::Tabelle t(gitter_->rowCount(), gitter_->columnCount());
    for (int r = 0; r < t.Zeilen(); ++r)
        for (int c = 0; c < t.Spalten(); ++c)
            if (const auto* item = gitter_->item(r, c))
                t.zelle(r, c) = item->text().toStdString();
    return t;
}

void TFo_AQS::Gitter_fuellen(const austausch::Tabelle& t) {
    // The earlier flag value is restored afterwards, so a call made while laedt_ is already set
    // does not clear it too early.
    const bool vorher = std::exchange(laedt_, true);
    gitter_->setRowCount(t.Zeilen());
    for (int r = 0; r < t.Zeilen(); ++r)
        for (int c = 0; c < gitter_->columnCount(); ++c) {
            // Columns beyond the table's width get empty items, so every grid cell has an item for
            // Tabelle to read.
            auto* item = new QTableWidgetItem(c < t.Spalten() ? q(t.zelle(r, c)) : QString());
            // The two label columns stay fixed.
            if (c < 2) {
                // Without the selectable and editable flags, the two label columns cannot be
                // selected or edited.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            gitter_->setItem(r, c, item);
        }
    laedt_ = vorher;
}

double TFo_AQS::Jahresdatum() const {
    return Datum_kodieren(jahr_geladen_, 1, 1);
}

void TFo_AQS::Jahr_laden(int jahr) {
    // A call while laedt_ is set comes from filling the grid and is ignored.
    if (laedt_)
        return;
    // Pending edits are saved under the previously loaded year, because jahr_geladen_ only changes
    // below.
    if (geaendert_)
        Speichern();
    if (jahr < 1990 || jahr > 2050) {
        // Setting the box back to the working year loads that year through valueChanged when the
        // value actually changes.
        jahr_->setValue(u_.Arbeitsjahr);
        return;
    }
    // The year counts as loaded even when no file is found, so a later save writes the grid under
    // this year.
    jahr_geladen_ = jahr;
    jahrtext_->setText(QStringLiteral("AQS-Daten von : %1").arg(jahr));
    // Settings are read again so the file form and the parameter list follow any change made since
    // the last load.
    Einstellungen_lesen();
    const std::string name = AQS32_Dateiname(jahr, textdatei_);
    const Abruf a =
        Datei_holen(u_.server, u_.sitzung, name, u_.sitzung.Anlagenkennung, Jahresdatum());
    if (a.Netzfehler) {
        u_.dialoge.meldung("AQS-Datei " + name + " konnte nicht übertragen werden !");
        return;
    }
    austausch::Tabelle t = AQS_Tabelle_leer(parameter_);
    if (!a.vorhanden) {
        u_.dialoge.meldung("AQS-Datei " + name + " von " + std::to_string(jahr) +
                           " noch nicht vorhanden !");
    } else if (textdatei_) {
        austausch::Tabelle_Text_lesen(t, a.pfad, '\t', u_.dialoge, {0, 0});
        // A text file with "N-Ges" in row 13 is cut to 18 rows.
        if (t.Zeilen() > 13 && t.zelle(13, 0) == "N-Ges")
            t.Groesse_setzen(18, t.Spalten());
    } else if (auto satz = AQS32_lesen(a.pfad, int(parameter_.size()), u_.dialoge)) {
        // The record read is kept in binaer_, and Speichern starts from it when writing the binary
        // form.
        binaer_ = {*satz, int(parameter_.size())};
        binaer_.in_Tabelle(t, u_.sitzung.Dezimaltrenner);
    }
    Gitter_fuellen(t);
    // A fresh load counts as unchanged, also when no file was found.
    geaendert_ = false;
}

void TFo_AQS::Zelle_geklickt(int zeile, int spalte) {
    // While the panel is open, any grid click saves the remark and does nothing else.
    if (panel_->isVisible()) {
        Bemerkung_schliessen();
        return;
    }
    // Only the data columns of the last row open a remark; clicking column 2 opens remark 1.
    if (zeile != gitter_->rowCount() - 1 || spalte < 2)
        return;
    bemerkung_spalte_ = spalte - 1;
    const std::string name = AQS_Bemerkungsdatei(jahr_geladen_, bemerkung_spalte_);
    const Abruf a =
        Datei_holen(u_.server, u_.sitzung, name, u_.sitzung.Anlagenkennung, Jahresdatum());
    if (a.Netzfehler) {
        u_.dialoge.meldung("AQS-Bemerkung konnte nicht übertragen werden !");
        return;
    }
    panel_->show();
    // The year is locked while a remark is open, so Bemerkung_schliessen stores it under the year
    // it was read for.
    jahr_->setEnabled(false);
    memo_->setFocus();
    QStringList zeilen;
    for (const auto& z : Zeilen_lesen(a.pfad))
        zeilen << q(z);
    const bool vorher = std::exchange(laedt_, true);
    memo_->setPlainText(zeilen.join(QLatin1Char('\n')));
    laedt_ = vorher;
    // The heading uses row 0 of the clicked column, which Druckbild also takes as that column's
    // date.
    datum_->setText(QStringLiteral("Bemerkungen vom ") + gitter_->item(0, spalte)->text());
}

void TFo_AQS::Bemerkung_schliessen() {
    panel_->hide();
    jahr_->setEnabled(true);
    const std::string name = AQS_Bemerkungsdatei(jahr_geladen_, bemerkung_spalte_);
    std::string text;
    for (const auto& z : memo_->toPlainText().split(QLatin1Char('\n')))
        text += utf8_nach_win1252(z.toStdString()) + "\r\n";
    // The remark is written locally first and sent only when that succeeds.
    if (!Datei_ersetzen(u_.sitzung.datei(name), text)) {
        u_.dialoge.meldung("Kann Bemerkung nicht speichern !");
        return;
    }
    if (!Datei_senden(u_.server, name, u_.sitzung.Anlagenkennung, Jahresdatum()))
        u_.dialoge.meldung("AQS-Bemerkung konnte nicht übertragen werden !");
}

bool TFo_AQS::Speichern() {
    const std::string name = AQS32_Dateiname(jahr_geladen_, textdatei_);
    const auto pfad = u_.sitzung.datei(name);
    const austausch::Tabelle t = Tabelle();
    bool geschrieben = false;
    if (textdatei_) {
        geschrieben = austausch::Tabelle_Text_schreiben(t, pfad, '\t', u_.dialoge, {0, 0});
    } else if (int(parameter_.size()) > kAQSBinaerParameter) {
        u_.dialoge.meldung(AQS_zu_viele_Parameter(int(parameter_.size())));
        return false;
    } else {
        // Starts from the record last read, sets nPar to the current count and fills it from the
        // grid.
        AQS_Binaerjahr jahr = binaer_;
        jahr.nPar = int(parameter_.size());
        geschrieben = Datei_ersetzen(
            pfad, AQSJahressatz_schreiben(jahr.aus_Tabelle(t, u_.sitzung.Dezimaltrenner)));
    }
    if (!geschrieben) {
        u_.dialoge.meldung("Kann AQS-Datei nicht speichern !");
        return false;
    }
    if (!Datei_senden(u_.server, name, u_.sitzung.Anlagenkennung, Jahresdatum())) {
        u_.dialoge.meldung("AQS-Daten konnten nicht übertragen werden !");
        return false;
    }
    u_.dialoge.meldung("AQS-Datei " + name + " gespeichert.");
    // geaendert_ only clears after a successful send, so after a failure the close prompt still
    // appears.
    geaendert_ = false;
    return true;
}

void TFo_AQS::CB_TextClick() {
    if (laedt_)
        return;
    // Declining keeps the form but still reloads the year, which drops grid edits that were not
    // saved.
    if (u_.dialoge.frage("Wollen Sie wirklich in das andere Dateiformat wechseln ?\r\n"
                         "Die Daten werden nicht übernommen !")) {
        if (geaendert_)
            Speichern();
        u_.tavona_ini.schreibe_bool(kSektion, "Textdatei", !textdatei_);
    }
    geaendert_ = false;
    Jahr_laden(jahr_geladen_);
    // Jahr_laden has read the setting again, so the box shows the form actually in use.
    text_->setChecked(textdatei_);
}

void TFo_AQS::closeEvent(QCloseEvent* e) {
    // Declining drops the edits, and a failed save does not stop the dialog from closing.
    if (geaendert_ && u_.dialoge.frage("Änderungen jetzt speichern ?"))
        Speichern();
    geaendert_ = false;
    QDialog::closeEvent(e);
}

void TFo_AQS::Druckbild(bericht::Leinwand& l) {
    const austausch::Tabelle t = Tabelle();
    std::vector<AQS_Bemerkungsblock> bloecke;
    // The remark of each data column is fetched; a column with neither a date in row 0 nor remark
    // lines is left out of the printout.
    for (int c = 1; c <= kAQSDaten; ++c) {
        const std::string name = AQS_Bemerkungsdatei(jahr_geladen_, c);
        const Abruf a =
            Datei_holen(u_.server, u_.sitzung, name, u_.sitzung.Anlagenkennung, Jahresdatum());
        AQS_Bemerkungsblock b{t.zelle(0, 1 + c),
                              a.vorhanden ? Zeilen_lesen(a.pfad) : std::vector<std::string>{}};
        if (b.Datum.empty() && b.Zeilen.empty())
            continue;
        bloecke.push_back(std::move(b));
    }
    AQS_alt_drucken(l, jahr_geladen_, u_.Anlagenzeile, t, bloecke);
}

void TFo_AQS::Bt_DruckenClick() {
    bericht::Dokument_drucken([this](bericht::Leinwand& l) { Druckbild(l); }, true);
}

} // namespace tavona::ekvo
