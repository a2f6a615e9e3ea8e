/*
 * Builds monthly reports for one month or for a whole year, showing a result table, a log and a
 * text side by side. `Erstellung` bundles the evaluation context, the variable list, the table
 * data, the text lines and a log callback into a `Monatserstellung`. `ErstellenClick` passes that
 * to `Monat_Erstellen` or `Alle_Monate_erstellen`, keeps the last single-month result for the
 * Details export, and redraws the table and text from `daten_` and `textzeilen_`. In "kurz" mode
 * the window starts one build itself when first shown, and that build ends in the template report.
 * The remaining buttons save or load the table and save the text as RTF, proposing file names in
 * the export directory.
 */
#include "month/ui/monatsberichte_fenster.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "month/berichtsliste.h"
#include "month/monatsbericht_kurz.h"
#include "month/monatsdetails_export.h"
#include "month/monatstabelle.h"
#include "month/variablenliste_holen.h"
#include "report/pdf_vorschlag.h"
#include "report/protokolltag.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/tagesformulare_lauf.h"
#include "report/ui/vorlagenbericht.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <variant>

namespace tavona::monat {
namespace {

// Asked before a whole-year run, which rebuilds every month of the chosen year.
constexpr const char* kAlleFrage = "Alle Monatsberichte des Jahres werden neu erstellt.\r\n"
                                   "Beachten sie die Meldungen im linken Fenster.\r\n"
                                   "Wollen Sie fortfahren ?";
// Window title passed to the template report view.
constexpr const char* kTitel = "Monatsbericht einrichten";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The tooltip is set only when `hinweis` is not null.
QPushButton* knopf(const char* text, const char* hinweis, QWidget* eltern) {
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    if (hinweis)
        k->setToolTip(QString::fromUtf8(hinweis));
    return k;
}

} // namespace

TFo_Monatsberichte::TFo_Monatsberichte(Monatsberichtekontext kontext, QWidget* eltern)
    : QDialog(eltern), k_(std::move(kontext)), daten_(Monatstabelle_anlegen()),
      jahr_(new QSpinBox(this)), monat_(new QListWidget(this)),
      alle_(new QCheckBox(QStringLiteral("Alle Monate"), this)),
      erstellen_(knopf("Monatsbericht erstellen", nullptr, this)),
      tabelle_speichern_(knopf("Tabelle", "Tabelle speichern", this)),
      tabelle_lesen_(knopf("Tabelle lesen", nullptr, this)),
      text_speichern_(knopf("Text speichern", nullptr, this)),
      details_(knopf("Details", "Einzelwerte exportieren", this)),
      tabelle_(new QTableWidget(kTabellenzeilen, kTabellenspalten, this)),
      text_(new QTextEdit(this)), log_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral(" Monatsberichte erstellen"));
    const Sitzung& s = k_.auswertung.monat.sitzung;
    // The variable list is fetched once and reused for every build, export and template report of
    // this window.
    variablen_ = Variablenliste_holen(k_.auswertung.monat.server, s, k_.server_ini);

    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    log_->setReadOnly(true);

    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(tabelle_);
    auto* unten = new QSplitter(Qt::Horizontal, rechts);
    unten->addWidget(log_);
    unten->addWidget(text_);
    rechts->addWidget(unten);
    auto* reihe = new QHBoxLayout(this);
    reihe->addWidget(Bedienung_bauen());
    reihe->addWidget(rechts, 1);
    bericht::Groesse_begrenzen(*this, QSize(1100, 750));

    // Preset with the report dialog's year and month, or the shown day's.
    const Datum tag = Datum_dekodieren(s.aktuelles_Datum);
    // A run year of 2000 or later counts as chosen in the report dialog. Otherwise the shown day's
    // date is used. For example, `Jahr` 0 with a shown day in March 2023 presets 2023 and March.
    const bool laufjahr = k_.lauf.Jahr >= 2000;
    // `Bedienung_bauen` has already set the range 1990 to 2050. Setting the value before that
    // would clamp it to the spin box's default maximum of 99.
    jahr_->setValue(laufjahr ? k_.lauf.Jahr : tag.jahr);
    // `std::max(1, …)` turns month 0 into January, and the row is the month minus 1. The twelve
    // rows exist because `Bedienung_bauen` ran above.
    monat_->setCurrentRow((laufjahr ? std::max(1, k_.lauf.Monat) : tag.monat) - 1);
    Tabelle_zeigen();

    connect(erstellen_, &QPushButton::clicked, this, &TFo_Monatsberichte::ErstellenClick);
    connect(tabelle_speichern_, &QPushButton::clicked, this, &TFo_Monatsberichte::TabelleClick);
    connect(tabelle_lesen_, &QPushButton::clicked, this, &TFo_Monatsberichte::TabelleLesenClick);
    connect(text_speichern_, &QPushButton::clicked, this, &TFo_Monatsberichte::TextSpeichernClick);
    connect(details_, &QPushButton::clicked, this, &TFo_Monatsberichte::DetailsClick);
}

QWidget* TFo_Monatsberichte::Bedienung_bauen() {
    auto* w = new QWidget(this);
    auto* spalte = new QVBoxLayout(w);
    jahr_->setRange(1990, 2050);
    // Only the arrows change the year.
    jahr_->findChild<QLineEdit*>()->setReadOnly(true);
    spalte->addWidget(new QLabel(QStringLiteral("Jahr"), w));
    spalte->addWidget(jahr_);
    for (int m = 1; m <= 12; ++m)
        monat_->addItem(Q(Monatsname(m)));
    // Room for thirteen rows shows all twelve months without a scrollbar.
    monat_->setMinimumHeight(monat_->sizeHintForRow(0) * 13);
    spalte->addWidget(monat_);
    spalte->addWidget(alle_);
    for (auto* k : {erstellen_, tabelle_speichern_, tabelle_lesen_, text_speichern_, details_})
        spalte->addWidget(k);
    spalte->addStretch(1);
    return w;
}

void TFo_Monatsberichte::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // `showEvent` runs on every show, so `gestartet_` limits the automatic build to the first one.
    if (k_.art != Monatsberichtsart::kurz || gestartet_)
        return;
    // Started "kurz": the dialog's month at once, ending with the template report.
    gestartet_ = true;
    // The automatic build covers only the preset month, never the whole year.
    alle_->setChecked(false);
    // A zero-delay timer lets the show finish before the build runs, so the window is visible
    // while the log fills.
    QTimer::singleShot(0, this, &TFo_Monatsberichte::ErstellenClick);
}

int TFo_Monatsberichte::Monat() const {
    // With no month selected (`currentRow()` -1), January is used.
    return std::max(0, monat_->currentRow()) + 1;
}

Monatserstellung TFo_Monatsberichte::Erstellung() {
    Monatserstellung e{k_.auswertung,
                       variablen_,
                       daten_,
                       textzeilen_,
                       [this](const std::string& zeile) { log_->appendPlainText(Q(zeile)); },
                       k_.darf_speichern,
                       k_.kann_speichern};
    // Only "kurz" sets the template callback. A "tabellarisch" build ends without the template
    // report.
    if (k_.art == Monatsberichtsart::kurz)
        e.vorlagenbericht = [this](const Monatsauswertung& m, const InterneVariablen& werte) {
            Vorlagenbericht(m, werte);
        };
    return e;
}

void TFo_Monatsberichte::ErstellenClick() {
    const int jahr = jahr_->value();
    Dialoge& dialoge = k_.auswertung.monat.dialoge;
    Monatserstellung e = Erstellung();
    if (alle_->isChecked()) {
        // A whole-year run needs the saving right, which `darf_speichern` may request, and a yes
        // to the question.
        if (!k_.darf_speichern() || !dialoge.frage(kAlleFrage))
            return;
        log_->clear();
        // The last single result is dropped, so Details refuses until one month is built again.
        letzter_.reset();
        Alle_Monate_erstellen(e, k_.lauf, jahr, [&](int monat, const Monatsauswertung& m) {
            // Each month's details are exported right after it is computed, without messages
            // (`melden` false).
            Details_exportieren(monat, jahr, m, false);
        });
    } else {
        letzter_ = Monat_Erstellen(e, k_.lauf, Monat(), jahr, false);
        // Month and year are kept from build time, because the user may change the selection
        // before pressing Details.
        letzter_Monat_ = Monat();
        letztes_Jahr_ = jahr;
    }
    Tabelle_zeigen();
    Text_zeigen();
}

void TFo_Monatsberichte::Vorlagenbericht(const Monatsauswertung& m, const InterneVariablen& werte) {
    Auswertungsumgebung& u = k_.auswertung;
    Sitzung& s = u.monat.sitzung;
    Berichtslauf lauf = k_.lauf;
    // Month and year come from the current selection. During a build these are the values the
    // build started with.
    lauf.Monat = Monat();
    lauf.Jahr = jahr_->value();
    const auto liste = Berichtsliste_bauen(u.anlage.katalog, u.limits_ini, u.monat.protokoll);
    const Kurzberichtinhalt inhalt =
        Kurzberichtinhalt_bauen({k_.server_ini, u.limits_ini, u.anlage, lauf, m, variablen_, werte,
                                 liste, s.Dezimaltrenner});
    const bericht::Fehlermeldung melden = [&](const std::string& t) { u.monat.dialoge.meldung(t); };
    bericht::Vorlagenbericht_zeigen(
        {s, u.monat.dialoge, u.monat.tavona_ini, u.monat.tavona_ini.lies(tavona_ini::Vorlage_Monat),
         QString::fromUtf8(kTitel),
         lauf.Designer && u.monat.tavona_ini.lies(tavona_ini::LL_Designer),
         [&](bericht::Berichtsjob& job) { Monatsbericht_kurz(job, inhalt, melden); },
         bericht::Pdf_Vorschlag(u.monat.tavona_ini,
                                bericht::Pdf_Name_Monat("Monatsbericht", lauf.Jahr, lauf.Monat))},
        this);
}

bool TFo_Monatsberichte::Details_exportieren(int monat, int jahr, const Monatsauswertung& m,
                                             bool melden) {
    Auswertungsumgebung& u = k_.auswertung;
    const auto liste = Berichtsliste_bauen(u.anlage.katalog, u.limits_ini, u.monat.protokoll);
    // `m.tage` and `m.Statistik` come from the given result, while the list and the aliases are
    // read afresh from the catalogue and limits.
    const Monatsdetails_Inhalt inhalt{u.anlage.katalog,
                                      liste,
                                      m.tage,
                                      m.Statistik,
                                      monat,
                                      jahr,
                                      bericht::Anlagenzeile_lesen(k_.server_ini, u.limits_ini),
                                      u.monat.sitzung.Dezimaltrenner,
                                      Aliaslisten_lesen(u.anlage.katalog, liste, u.limits_ini)};
    return Monatsdetails_exportieren(inhalt, kExportspalten_Tabelle, Exportverzeichnis(),
                                     &u.monat.dialoge, melden);
}

void TFo_Monatsberichte::DetailsClick() {
    // Refuses when no single month has been built since the last whole-year run, or when that
    // build reported `Fehler`.
    if (!letzter_ || letzter_->auswertung.Fehler) {
        k_.auswertung.monat.dialoge.meldung("Bitte erstellen Sie zuerst einen Monatsbericht !");
        return;
    }
    Details_exportieren(letzter_Monat_, letztes_Jahr_, letzter_->auswertung, true);
}

void TFo_Monatsberichte::Tabelle_zeigen() {
    for (int z = 0; z < kTabellenzeilen; ++z)
        for (int sp = 0; sp < kTabellenspalten; ++sp) {
            // Existing items are reused; new ones are created only where a cell has none yet, as
            // on the first fill.
            const QString text = Q(daten_.zelle(z, sp));
            if (auto* zelle = tabelle_->item(z, sp))
                zelle->setText(text);
            else
                tabelle_->setItem(z, sp, new QTableWidgetItem(text));
        }
}

void TFo_Monatsberichte::Text_zeigen() {
    QStringList zeilen;
    for (const auto& z : textzeilen_)
        zeilen << Q(z);
    text_->setPlainText(zeilen.join(QLatin1Char('\n')));
}

std::string TFo_Monatsberichte::Exportverzeichnis() const {
    return k_.auswertung.monat.tavona_ini.lies(tavona_ini::Exportverzeichnis());
}

bool TFo_Monatsberichte::Tabelle_speichern(const QString& datei) {
    return Monatstabelle_speichern(daten_, datei.toStdString(), k_.auswertung.monat.dialoge);
}

bool TFo_Monatsberichte::Tabelle_lesen(const QString& datei) {
    // Reading goes into a fresh table, so a failed read leaves `daten_` and the display unchanged.
    auto gelesen = Monatstabelle_anlegen();
    if (!Monatstabelle_lesen(gelesen, datei.toStdString(), k_.auswertung.monat.dialoge))
        return false;
    // The read table is forced to `kTabellenzeilen` × `kTabellenspalten`, so it fits the display
    // loops in `Tabelle_zeigen`.
    gelesen.Groesse_setzen(kTabellenzeilen, kTabellenspalten);
    daten_ = std::move(gelesen);
    Tabelle_zeigen();
    return true;
}

bool TFo_Monatsberichte::Text_speichern(const QString& datei) {
    std::vector<std::string> zeilen;
    // Splitting on '\n' mirrors the join in `Text_zeigen`, giving one RTF line per shown line.
    for (const QString& z : text_->toPlainText().split(QLatin1Char('\n')))
        zeilen.push_back(z.toStdString());
    // A failed write is reported with the file name and returns false.
    if (Datei_ersetzen(datei.toStdString(), Zeilen_als_RTF(zeilen)))
        return true;
    k_.auswertung.monat.dialoge.meldung("Kann " + datei.toStdString() + " nicht speichern !");
    return false;
}

void TFo_Monatsberichte::TabelleClick() {
    const QString vorschlag = Q(Exportverzeichnis() + Monatstabelle_Dateiname(jahr_->value()));
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Tabelle speichern"),
                                                       vorschlag, QStringLiteral("Text (*.TXT)"));
    // An empty name means the file dialog was cancelled.
    if (!datei.isEmpty())
        Tabelle_speichern(datei);
}

void TFo_Monatsberichte::TabelleLesenClick() {
    const QString vorschlag = Q(Exportverzeichnis() + Monatstabelle_Dateiname(jahr_->value()));
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Tabelle lesen"),
                                                       vorschlag, QStringLiteral("Text (*.TXT)"));
    if (!datei.isEmpty())
        Tabelle_lesen(datei);
}

void TFo_Monatsberichte::TextSpeichernClick() {
    // The first text line becomes the proposed file name. An empty text proposes just ".RTF" in
    // the export directory.
    const QString erste = text_->toPlainText().section(QLatin1Char('\n'), 0, 0);
    const QString vorschlag = Q(Exportverzeichnis()) + erste + QStringLiteral(".RTF");
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Text speichern"),
                                                       vorschlag, QStringLiteral("RTF (*.RTF)"));
    if (!datei.isEmpty())
        Text_speichern(datei);
}

} // namespace tavona::monat
