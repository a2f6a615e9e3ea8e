/*
 * Edits the AQS entries of one year. On the first show it reads the parameter list, builds one
 * table row per parameter, and loads the year file fetched from the server into eintraege_, with
 * one tab per entry. The table's four value columns and the remark memo show the entry of the
 * current tab. Edits stay in the table until "Eintrag sichern" copies them into eintraege_. While
 * sichern_ is enabled an entry is open: changing the year, switching tabs and saving everything
 * are all refused. "Alles speichern" writes eintraege_ to the local year file and sends it, and
 * only then clears geaendert_.
 */
#include "ekvo/ui/tfo_aqs_2015.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "ekvo/aqs_druck.h"
#include "ekvo/dateitransfer.h"
#include "report/qt/seitendruck.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::ekvo {
namespace {

// q and s convert between the std::string of the data types and the QString of the widgets.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& t) {
    return t.toStdString();
}

QString Datumstext(double datum) {
    return q(AQS_Datumstext(datum));
}

} // namespace

// The spin range 2013–2050 matches the range Jahr_laden accepts. neu_ is enabled only by the
// dateChanged connection, because Jahr_laden sets the date with signals blocked.
TFo_AQS_2015::TFo_AQS_2015(AQS_Umgebung u, QWidget* eltern) : QDialog(eltern), u_(u) {
    setWindowTitle(QStringLiteral("AQS-Werte eintragen"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    jahr_ = new QSpinBox(this);
    jahr_->setRange(2013, 2050);
    jahr_->setValue(2013);
    datum_ = new QDateEdit(this);
    datum_->setCalendarPopup(true);
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    neu_ = new QPushButton(QStringLiteral("Neuer Eintrag"), this);
    sichern_ = new QPushButton(QStringLiteral("Eintrag sichern"), this);
    aendern_ = new QPushButton(QStringLiteral("Werte ändern"), this);
    drucken_ = new QPushButton(QStringLiteral("Drucken"), this);
    speichern_ = new QPushButton(QStringLiteral("Alles speichern"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    zurueck_->setToolTip(QStringLiteral("Änderungen werden nicht automatisch gespeichert !"));
    oben->addWidget(new QLabel(QStringLiteral("Jahr"), this));
    oben->addWidget(jahr_);
    oben->addWidget(datum_);
    for (auto* k : {neu_, sichern_, aendern_, drucken_, speichern_, zurueck_})
        oben->addWidget(k);
    spalte->addLayout(oben);
    tabs_ = new QTabBar(this);
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    spalte->addWidget(tabs_);
    tabelle_ = new QTableWidget(this);
    tabelle_->setContextMenuPolicy(Qt::CustomContextMenu);
    spalte->addWidget(tabelle_, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Bemerkungen"), this));
    memo_ = new QPlainTextEdit(this);
    memo_->setMaximumHeight(160);
    // The filter lets eventFilter save the remark when the memo loses focus.
    memo_->installEventFilter(this);
    unten->addWidget(memo_, 1);
    bemerkung_ = new QPushButton(QStringLiteral("Bemerkung sichern"), this);
    unten->addWidget(bemerkung_);
    spalte->addLayout(unten);
    resize(820, 720);

    neu_->setEnabled(false);
    sichern_->setEnabled(false);
    connect(jahr_, &QSpinBox::valueChanged, this, &TFo_AQS_2015::SP_JahrChange);
    connect(datum_, &QDateEdit::dateChanged, this, [this] { neu_->setEnabled(true); });
    connect(neu_, &QPushButton::clicked, this, &TFo_AQS_2015::Bt_NeuClick);
    connect(sichern_, &QPushButton::clicked, this, &TFo_AQS_2015::Bt_SichernClick);
    connect(aendern_, &QPushButton::clicked, this, &TFo_AQS_2015::Bt_AendernClick);
    connect(drucken_, &QPushButton::clicked, this, &TFo_AQS_2015::Bt_DruckenClick);
    connect(speichern_, &QPushButton::clicked, this, [this] { Alles_speichern(); });
    connect(zurueck_, &QPushButton::clicked, this, &TFo_AQS_2015::close);
    connect(bemerkung_, &QPushButton::clicked, this, &TFo_AQS_2015::Bemerkung_sichern);
    connect(memo_, &QPlainTextEdit::textChanged, this, &TFo_AQS_2015::MemoChange);
    connect(tabs_, &QTabBar::currentChanged, this, &TFo_AQS_2015::TabChange);
    connect(tabs_, &QTabBar::customContextMenuRequested, this, &TFo_AQS_2015::Tabmenue);
    connect(tabelle_, &QTableWidget::customContextMenuRequested, this,
            &TFo_AQS_2015::Tabellenmenue);
}

void TFo_AQS_2015::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // std::exchange runs FormShow on the first show only, so showing the dialog again keeps the
    // loaded year and any edits.
    if (!std::exchange(gezeigt_, true))
        FormShow();
}

void TFo_AQS_2015::FormShow() {
    Bearbeiten(false);
    const auto liste = AQS_Parameterliste_lesen(u_.sitzung.datei(kAQSParameterliste));
    // Without the parameter list Tabelle_bauen never runs, so the table stays without rows or
    // columns.
    if (!liste) {
        u_.dialoge.meldung("Datei > Parameterliste_AQS.txt < nicht gefunden !");
        return;
    }
    parameter_ = *liste;
    Tabelle_bauen();
    // A year the spin cannot show is loaded directly, which corrects it.
    if (jahr_->value() == u_.Arbeitsjahr || u_.Arbeitsjahr < jahr_->minimum() ||
        u_.Arbeitsjahr > jahr_->maximum())
        Jahr_laden(u_.Arbeitsjahr);
    else
        jahr_->setValue(u_.Arbeitsjahr);
}

// Builds six columns in the order of the Spalte enum. Parameter and Einheit cells get only
// ItemIsEnabled, so edit mode reaches only the four Zusatz and Wert columns. Every cell gets an
// item here, which Eintrag_zeigen and Bt_SichernClick rely on, since they call item() without a
// null check.
void TFo_AQS_2015::Tabelle_bauen() {
    tabelle_->setColumnCount(6);
    tabelle_->setRowCount(int(parameter_.size()));
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("         Parameter"),
                                         QStringLiteral("Einheit"), QStringLiteral("Zusatz LM"),
                                         QStringLiteral("LM-Wert"), QStringLiteral("Zusatz EM"),
                                         QStringLiteral("EM-Wert")});
    const int breiten[] = {180, 50, 70, 100, 70, 100};
    for (int c = 0; c < 6; ++c)
        tabelle_->setColumnWidth(c, breiten[c]);
    for (int k = 0; k < int(parameter_.size()); ++k) {
        tabelle_->setItem(k, Parameter, new QTableWidgetItem(q(parameter_[std::size_t(k)].Name)));
        tabelle_->setItem(k, Einheit, new QTableWidgetItem(q(parameter_[std::size_t(k)].Einheit)));
        for (int c = Zusatz_LM; c <= EM_Wert; ++c)
            tabelle_->setItem(k, c, new QTableWidgetItem);
        for (int c = Parameter; c <= Einheit; ++c)
            tabelle_->item(k, c)->setFlags(Qt::ItemIsEnabled);
    }
    Zeilen_faerben();
}

void TFo_AQS_2015::Zeilen_faerben() {
    // Rows alternate by their number below the heading.
    for (int r = 0; r < tabelle_->rowCount(); ++r)
        for (int c = 0; c < tabelle_->columnCount(); ++c)
            if (auto* item = tabelle_->item(r, c))
                item->setBackground((r + 1) % 2 == 1 ? QColor(0xDF, 0xEB, 0xFF)
                                                     : QColor(0xF9, 0xFF, 0xE1));
}

void TFo_AQS_2015::Bearbeiten(bool an) {
    tabelle_->setEditTriggers(an ? QAbstractItemView::AllEditTriggers
                                 : QAbstractItemView::NoEditTriggers);
}

void TFo_AQS_2015::SP_JahrChange(int jahr) {
    if (laedt_)
        return;
    // An entry is still open, so the spin is set back to the loaded year with its signals blocked,
    // which keeps this handler from running again.
    if (sichern_->isEnabled()) {
        const QSignalBlocker sperre(jahr_);
        jahr_->setValue(jahr_geladen_);
        return;
    }
    // Unsaved changes are offered for saving under the old year; jahr_geladen_ still names that
    // year because Jahr_laden has not yet run.
    if (geaendert_ && u_.dialoge.frage("Wollen Sie die Änderungen speichern ? "))
        Alles_speichern();
    // Cleared even after a "no" or a failed save, so the old year's changes are dropped.
    geaendert_ = false;
    Werte_leeren();
    memo_->blockSignals(true);
    memo_->clear();
    memo_->blockSignals(false);
    neu_->setEnabled(false);
    Jahr_laden(jahr);
}

void TFo_AQS_2015::Jahr_laden(int jahr) {
    // A year outside 2013–2050 moves the spin to heute_Jahr instead; if the value changes, the
    // load then happens through SP_JahrChange.
    if (jahr < 2013 || jahr > 2050) {
        jahr_->setValue(u_.heute_Jahr);
        return;
    }
    // Set before the fetch, so after a failed or missing file this is still the year that
    // Alles_speichern writes and that SP_JahrChange reverts to.
    jahr_geladen_ = jahr;
    {
        // The date is set with signals blocked so that neu_ stays disabled until the user picks a
        // date.
        const QSignalBlocker sperre(datum_);
        datum_->setDate(QDate(jahr, 1, 1));
    }
    {
        const QSignalBlocker sperre(tabs_);
        while (tabs_->count() > 0)
            tabs_->removeTab(0);
    }
    // Entries and tabs are cleared before the fetch, so any failure below leaves an empty year on
    // screen.
    tab_aktuell_ = -1;
    eintraege_.clear();
    const std::string name = AQS_Dateiname(jahr);
    // The server file is requested by name, plant identifier and 1 January of the year.
    const Abruf a = Datei_holen(u_.server, u_.sitzung, name, u_.sitzung.Anlagenkennung,
                                Datum_kodieren(jahr, 1, 1));
    if (a.Netzfehler) {
        u_.dialoge.meldung("AQS-Datei " + name + " konnte nicht übertragen werden !");
        return;
    }
    if (!a.vorhanden) {
        u_.dialoge.meldung("AQS-Datei " + name + " von " + std::to_string(jahr) +
                           " noch nicht vorhanden !");
        return;
    }
    const auto gelesen = AQS_Jahr_lesen(a.pfad, u_.dialoge);
    // An empty result leaves the year without tabs, and no further message is given here.
    if (!gelesen)
        return;
    eintraege_ = *gelesen;
    {
        // Tabs are added with signals blocked so TabChange does not run once per tab; the first
        // entry is then shown explicitly.
        const QSignalBlocker sperre(tabs_);
        for (const auto& e : eintraege_)
            tabs_->addTab(Datumstext(e.Datum));
        tabs_->setCurrentIndex(0);
    }
    if (!eintraege_.empty())
        Eintrag_zeigen(0);
}

void TFo_AQS_2015::Bt_NeuClick() {
    // The limit kAQSEintraege is checked before anything changes.
    if (eintraege_.size() >= std::size_t(kAQSEintraege)) {
        u_.dialoge.meldung("Ein Jahr fasst höchstens " + std::to_string(kAQSEintraege) +
                           " AQS-Einträge !");
        return;
    }
    AQSEintrag e;
    // The new entry takes the date from datum_, while its rows stay default-constructed; the table
    // is cleared rather than filled from them.
    e.Datum = Datum_kodieren(datum_->date().year(), datum_->date().month(), datum_->date().day());
    eintraege_.push_back(e);
    {
        const QSignalBlocker sperre(tabs_);
        tabs_->addTab(Datumstext(e.Datum));
        tabs_->setCurrentIndex(tabs_->count() - 1);
    }
    tab_aktuell_ = tabs_->count() - 1;
    Bearbeiten(true);
    sichern_->setEnabled(true);
    // Year, date and neu_ stay locked until Bt_SichernClick re-enables the year and date.
    for (auto* w : std::initializer_list<QWidget*>{neu_, jahr_, datum_})
        w->setEnabled(false);
    Werte_leeren();
    memo_->blockSignals(true);
    memo_->clear();
    memo_->blockSignals(false);
    // Set at once, so closing the dialog asks about saving even before the entry is saved.
    geaendert_ = true;
}

void TFo_AQS_2015::Bt_SichernClick() {
    // Edit mode is left before the index check, so the buttons return to view state even when no
    // tab is valid.
    Bearbeiten(false);
    sichern_->setEnabled(false);
    for (auto* w : std::initializer_list<QWidget*>{aendern_, jahr_, datum_})
        w->setEnabled(true);
    const int i = tabs_->currentIndex();
    if (i < 0 || i >= int(eintraege_.size()))
        return;
    AQSEintrag& e = eintraege_[std::size_t(i)];
    // Position here is the tab index; Alles_speichern renumbers every entry anyway.
    e.Position = i;
    // The date is read back from the tab text; if Datum_lesen fails, the stored date stays.
    if (const auto d = Datum_lesen(s(tabs_->tabText(i))))
        e.Datum = *d;
    auto zelle = [this](int r, int c) { return s(tabelle_->item(r, c)->text()); };
    // Relies on e.Zeilen holding at least parameter_.size() rows. Number, name and unit come from
    // the parameter list, qualifier cells pass through Zusatz_speichern, and value cells pass
    // through Zeichen_vorne with 10.
    for (int k = 0; k < int(parameter_.size()); ++k) {
        AQSZeile& z = e.Zeilen[std::size_t(k)];
        const AQSParameter& p = parameter_[std::size_t(k)];
        z.Nr = p.Nr;
        z.Name = p.Name;
        z.Einheit = p.Einheit;
        z.LM_Zusatz = Zusatz_speichern(zelle(k, Zusatz_LM));
        z.LM_Wert = Zeichen_vorne(zelle(k, LM_Wert), 10);
        z.EM_Zusatz = Zusatz_speichern(zelle(k, Zusatz_EM));
        z.EM_Wert = Zeichen_vorne(zelle(k, EM_Wert), 10);
    }
}

// Does nothing without entries. It reopens the current tab's entry, and TabChange then holds that
// tab until "Eintrag sichern".
void TFo_AQS_2015::Bt_AendernClick() {
    if (eintraege_.empty())
        return;
    Bearbeiten(true);
    sichern_->setEnabled(true);
    for (auto* w : std::initializer_list<QWidget*>{aendern_, jahr_, datum_})
        w->setEnabled(false);
    geaendert_ = true;
}

void TFo_AQS_2015::Bemerkung_sichern() {
    const int i = tabs_->currentIndex();
    if (i < 0 || i >= int(eintraege_.size()))
        return;
    std::vector<std::string> zeilen;
    for (const auto& z : memo_->toPlainText().split(QLatin1Char('\n')))
        zeilen.push_back(s(z));
    // Only trailing empty lines are dropped. For example, "A\n\nB\n\n" splits into A, "", B, "",
    // "" and reaches Bemerkungen_uebernehmen as A, "", B.
    while (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    AQSEintrag& e = eintraege_[std::size_t(i)];
    e.Bemerkungen = Bemerkungen_uebernehmen(zeilen, u_.dialoge);
    // Redisplays what was stored; Eintrag_zeigen skips empty remark lines.
    Eintrag_zeigen(i);
    geaendert_ = true;
}

void TFo_AQS_2015::MemoChange() {
    // Text typed while no tab exists is refused, and the memo is cleared with signals blocked so
    // the clearing does not run this handler again.
    if (tabs_->currentIndex() >= 0 || memo_->toPlainText().isEmpty())
        return;
    u_.dialoge.meldung("Erst Eintrag anlegen !");
    const QSignalBlocker sperre(memo_);
    memo_->clear();
}

bool TFo_AQS_2015::eventFilter(QObject* o, QEvent* e) {
    if (o == memo_ && e->type() == QEvent::FocusOut && memo_->document()->isModified()) {
        // The modified flag is cleared first, so a later focus-out does not save the same text
        // again.
        memo_->document()->setModified(false);
        Bemerkung_sichern();
    }
    return QDialog::eventFilter(o, e);
}

void TFo_AQS_2015::TabChange(int index) {
    // Switching is refused while an entry is open (sichern_ enabled) or while aendern_ is
    // disabled; the bar returns to tab_aktuell_ with its signals blocked.
    if (sichern_->isEnabled() || !aendern_->isEnabled()) {
        const QSignalBlocker sperre(tabs_);
        tabs_->setCurrentIndex(tab_aktuell_);
        return;
    }
    Eintrag_zeigen(index);
}

void TFo_AQS_2015::Eintrag_zeigen(int index) {
    // tab_aktuell_ takes even an invalid index, such as -1 from an emptied bar.
    tab_aktuell_ = index;
    if (index < 0 || index >= int(eintraege_.size()))
        return;
    const AQSEintrag& e = eintraege_[std::size_t(index)];
    tabs_->setTabText(index, Datumstext(e.Datum));
    for (int k = 0; k < int(parameter_.size()); ++k) {
        const AQSZeile& z = e.Zeilen[std::size_t(k)];
        tabelle_->item(k, Zusatz_LM)->setText(q(Zusatz_anzeigen(z.LM_Zusatz)));
        tabelle_->item(k, LM_Wert)->setText(q(z.LM_Wert));
        tabelle_->item(k, Zusatz_EM)->setText(q(Zusatz_anzeigen(z.EM_Zusatz)));
        tabelle_->item(k, EM_Wert)->setText(q(z.EM_Wert));
    }
    QStringList zeilen;
    for (const auto& b : e.Bemerkungen)
        if (!b.empty())
            zeilen << q(b);
    // The memo is filled with signals blocked and its modified flag cleared, so neither MemoChange
    // nor the focus-out save reacts to the load.
    const QSignalBlocker sperre(memo_);
    memo_->setPlainText(zeilen.join(QLatin1Char('\n')));
    memo_->document()->setModified(false);
}

void TFo_AQS_2015::Werte_leeren() {
    // Empties only the four entry columns; Parameter and Einheit keep their text.
    for (int k = 0; k < tabelle_->rowCount(); ++k)
        for (int c = Zusatz_LM; c <= EM_Wert; ++c)
            if (auto* item = tabelle_->item(k, c))
                item->setText({});
}

void TFo_AQS_2015::Tabellenmenue(const QPoint& p) {
    const int spalte = tabelle_->currentColumn();
    // Opens only in edit mode and on a Zusatz column, judged by currentColumn rather than by the
    // cell under the pointer.
    if (!sichern_->isEnabled() || (spalte != Zusatz_LM && spalte != Zusatz_EM))
        return;
    QMenu menue(this);
    for (const char* wahl : {"größer als", "kleiner als", "nicht nachweisbar"})
        menue.addAction(QString::fromUtf8(wahl));
    if (QAction* a = menue.exec(tabelle_->viewport()->mapToGlobal(p)))
        Zusatz_setzen(a->text());
}

void TFo_AQS_2015::Zusatz_setzen(const QString& text) {
    QTableWidgetItem* item = tabelle_->currentItem();
    if (!item)
        return;
    // "größer als" becomes ">" and "kleiner als" becomes "<"; any other text, such as "nicht
    // nachweisbar", is written as given.
    item->setText(text == QStringLiteral("größer als")    ? QStringLiteral(">")
                  : text == QStringLiteral("kleiner als") ? QStringLiteral("<")
                                                          : text);
}

void TFo_AQS_2015::Tabmenue(const QPoint& p) {
    const int index = tabs_->tabAt(p);
    // A right click beside the tabs gives tabAt -1 and opens no menu.
    if (index < 0)
        return;
    QMenu menue(this);
    QAction* entfernen = menue.addAction(QStringLiteral("Eintrag entfernen"));
    if (menue.exec(tabs_->mapToGlobal(p)) == entfernen)
        Eintrag_entfernen(index);
}

void TFo_AQS_2015::Eintrag_entfernen(int index) {
    if (index < 0 || index >= int(eintraege_.size()) ||
        !u_.dialoge.frage("Wollen Sie den Eintrag wirklich vollständig entfernen ? "))
        return;
    eintraege_.erase(eintraege_.begin() + index);
    // The year file on the server still holds the entry until it is saved.
    geaendert_ = true;
    {
        const QSignalBlocker sperre(tabs_);
        tabs_->removeTab(index);
        // The last tab becomes current and is shown, not the neighbour of the removed tab.
        tabs_->setCurrentIndex(tabs_->count() - 1);
    }
    // With no entries left, tab_aktuell_ becomes -1 and both the table and the memo are emptied.
    if (eintraege_.empty()) {
        tab_aktuell_ = -1;
        Werte_leeren();
        const QSignalBlocker sperre(memo_);
        memo_->clear();
    } else {
        Eintrag_zeigen(tabs_->count() - 1);
    }
}

bool TFo_AQS_2015::Alles_speichern() {
    // Refused while an entry is open, so a half-edited entry is never written.
    if (sichern_->isEnabled())
        return false;
    const std::string name = AQS_Dateiname(jahr_geladen_);
    std::vector<AQSEintrag> satz = eintraege_;
    // Positions are renumbered 0 to n-1 on a copy, leaving eintraege_ unchanged. For example,
    // after removing the second of three entries, the remaining two are written with Position 0
    // and 1.
    for (std::size_t i = 0; i < satz.size(); ++i)
        satz[i].Position = std::int32_t(i);
    if (!AQS_Jahr_schreiben(u_.sitzung.datei(name), satz)) {
        u_.dialoge.meldung("Kann AQS-Datei nicht speichern !");
        return false;
    }
    // Sent only after the local write succeeded, under the same name, plant identifier and 1
    // January key that Jahr_laden fetches with.
    if (!Datei_senden(u_.server, name, u_.sitzung.Anlagenkennung,
                      Datum_kodieren(jahr_geladen_, 1, 1))) {
        u_.dialoge.meldung("AQS-Daten konnten nicht übertragen werden !");
        return false;
    }
    u_.dialoge.meldung("AQS-Datei " + name + " gespeichert.");
    geaendert_ = false;
    return true;
}

void TFo_AQS_2015::closeEvent(QCloseEvent* e) {
    // The close is refused only when the user wants to save while an entry is open. Otherwise
    // geaendert_ is cleared and the dialog closes, even after a "no" or a failed save.
    if (geaendert_ && u_.dialoge.frage("Wollen Sie die Änderungen speichern ? ")) {
        if (sichern_->isEnabled()) {
            u_.dialoge.meldung("Sichern Sie zuerst Ihren neuen Eintrag !");
            e->ignore();
            return;
        }
        Alles_speichern();
    }
    geaendert_ = false;
    QDialog::closeEvent(e);
}

void TFo_AQS_2015::Druckbild(bericht::Leinwand& l) const {
    // Prints eintraege_ as stored, so table edits not yet taken over by "Eintrag sichern" do not
    // appear.
    AQS_2015_drucken(l, jahr_geladen_, u_.Anlagenzeile, parameter_, eintraege_,
                     u_.sitzung.Dezimaltrenner);
}

void TFo_AQS_2015::Bt_DruckenClick() {
    bericht::Dokument_drucken([this](bericht::Leinwand& l) { Druckbild(l); }, true);
}

} // namespace tavona::ekvo
