/*
 * The designer parses the editor text into a Berichtsvorlage, runs the sample run on a fresh
 * Berichtsjob and draws page 1 of that job in the page view. Each edit restarts a single-shot
 * timer, so neu_auslegen runs once typing pauses for 400 ms. A parse fault only replaces the error
 * label, and job_ keeps the last good job, so the view keeps its page. Speichern parses again and
 * writes the editor text to ziel_ only when it has no fault.
 */
#include "report/ui/vorlagen_designer.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "report/eintragsliste.h"
#include "report/tagesformulare.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/tagesformulare_lauf.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace tavona::bericht {

namespace {
// Long enough to let a word be typed, short enough to feel live.
constexpr int kVerzoegerung_ms = 400;
} // namespace

TFo_Vorlagendesigner::TFo_Vorlagendesigner(Dialoge& dialoge, const std::filesystem::path& quelle,
                                           std::filesystem::path ziel, Probelauf probelauf,
                                           const QString& titel, QWidget* eltern)
    : QDialog(eltern), dialoge_(dialoge), ziel_(std::move(ziel)), probelauf_(std::move(probelauf)),
      job_(std::make_unique<Berichtsjob>(mass_.leinwand())) {
    setWindowTitle(titel);
    Groesse_begrenzen(*this, QSize(1200, 800));
    bauen();
    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(kVerzoegerung_ms);
    connect(&verzoegerung_, &QTimer::timeout, this, &TFo_Vorlagendesigner::neu_auslegen);
    // qOverload picks QTimer::start without arguments; each text change restarts the countdown
    // instead of laying out per keystroke.
    connect(editor_, &QPlainTextEdit::textChanged, &verzoegerung_, qOverload<>(&QTimer::start));
    // Called after the timer is connected: loading the text fires textChanged, which oeffnen then
    // cancels.
    oeffnen(quelle);
}

void TFo_Vorlagendesigner::bauen() {
    auto* spalte = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    speichern_ = new QPushButton(QStringLiteral("Speichern"), this);
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), this);
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(zurueck);
    knoepfe->addStretch();
    spalte->addLayout(knoepfe);

    auto* teiler = new QSplitter(this);
    editor_ = new QPlainTextEdit(teiler);
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    seite_ = new QWidget(teiler);
    // The page container is resized by the splitter, not the view; eventFilter refits the view on
    // those resizes.
    seite_->installEventFilter(this);
    ansicht_ = new Seitenansicht(seite_);
    // The sheet stands out white, so its edges show where the page ends.
    QPalette weiss = ansicht_->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    ansicht_->setPalette(weiss);
    ansicht_->setze_Zeichnen([this](Leinwand& l) { job_->Seite_ausgeben(l, 1); });
    teiler->addWidget(editor_);
    teiler->addWidget(seite_);
    teiler->setSizes({500, 700});
    spalte->addWidget(teiler, 1);
    fehler_ = new QLabel(this);
    fehler_->setStyleSheet(QStringLiteral("color: #b00000"));
    fehler_->setWordWrap(true);
    spalte->addWidget(fehler_);
    connect(speichern_, &QPushButton::clicked, this, &TFo_Vorlagendesigner::Speichern);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TFo_Vorlagendesigner::oeffnen(const std::filesystem::path& quelle) {
    // Without the file the editor starts empty: "Speichern" writes a new template.
    QFile datei(QString::fromStdString(quelle.string()));
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler_->setText(QStringLiteral("Vorlage %1 nicht gefunden")
                             .arg(QString::fromStdString(quelle.string())));
        return;
    }
    editor_->setPlainText(QString::fromUtf8(datei.readAll()));
    // setPlainText started the timer; stopping it avoids a second layout right after the immediate
    // one.
    verzoegerung_.stop();
    neu_auslegen();
}

std::variant<Berichtsvorlage, std::string> TFo_Vorlagendesigner::lesen() const {
    return Vorlage_aus_Text(editor_->toPlainText().toStdString(), ziel_.string());
}

void TFo_Vorlagendesigner::neu_auslegen() {
    auto vorlage = lesen();
    if (auto* fehler = std::get_if<std::string>(&vorlage)) {
        fehler_->setText(QString::fromStdString(*fehler));
        return;
    }
    fehler_->clear();
    // The new job is defined and filled before it replaces job_, so the view never draws a job the
    // sample run has not finished.
    auto job = std::make_unique<Berichtsjob>(mass_.leinwand());
    job->Vorlage_setzen(std::move(std::get<Berichtsvorlage>(vorlage)));
    probelauf_(*job);
    job_ = std::move(job);
    // The paper follows the template's size; 0 reserves no height for a panel above the sheet.
    ansicht_->setze_Papier(job_->Vorlage().Breite_mm, job_->Vorlage().Hoehe_mm);
    ansicht_->einpassen(0);
}

bool TFo_Vorlagendesigner::Speichern() {
    const auto vorlage = lesen();
    if (const auto* fehler = std::get_if<std::string>(&vorlage)) {
        dialoge_.meldung(*fehler);
        return false;
    }
    // The editor text is written as typed, so its layout and comments are kept in the file.
    if (!Datei_ersetzen(ziel_, editor_->toPlainText().toStdString())) {
        dialoge_.meldung("Vorlage " + ziel_.string() + " kann nicht gespeichert werden !");
        return false;
    }
    return true;
}

bool TFo_Vorlagendesigner::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == seite_ && ereignis->type() == QEvent::Resize)
        ansicht_->einpassen(0);
    // The event is passed on, so the container still handles its own resize.
    return QDialog::eventFilter(objekt, ereignis);
}

void Vordruckvorlage_bearbeiten(const Formularumgebung& u, QWidget* eltern) {
    const std::string name = u.tavona_ini.lies(tavona_ini::Vorlage_Vordruck);
    const Eintragsliste liste = Eintragsliste_bauen(u.anlage.katalog);
    // A run over the current day whose message callback discards every message, so sample runs
    // raise no dialogs while typing.
    const Formularlauf lauf{
        u.anlage.katalog,         liste, u.sitzung.aktuelles_Datum, 1, {}, u.sitzung.Dezimaltrenner,
        [](const std::string&) {}};
    TFo_Vorlagendesigner designer(
        u.dialoge, Vorlagendatei(u.sitzung, name),
        Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, name),
        [&](Berichtsjob& job) {
            Tagesformulare_definieren(job, lauf, 1, lauf.Startdatum);
            Tagesformulare_drucken(job, lauf);
        },
        QStringLiteral("Vordruck einrichten"), eltern);
    designer.exec();
}

} // namespace tavona::bericht
