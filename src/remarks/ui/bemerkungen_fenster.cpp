/*
 * Shows one rich-text remark document in a dialog with menus, two toolbars, a ruler and a
 * caret-position line, and saves it back either through the month's remark store or to a plain
 * file. The constructor builds the widgets through bauen and Menue_bauen, and only then may
 * Monat_zeigen or Jahr_zeigen load a document and record where it came from (typ_, monat_, datei_,
 * erlaubt_). From then on, every caret move or format change feeds Format_zeigen and
 * Lineal_anpassen, which mirror the text state into the toolbar and ruler; the ruler feeds dragged
 * indents back into the text. Saving, Save As, New, Open and closing all share the same
 * unsaved-changes check on the document's modified flag.
 */
#include "remarks/ui/bemerkungen_fenster.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "core/ui/dateidialoge.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/qt/textdokument.h"
#include "remarks/ui/lineal.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

namespace tavona::bemerkung {
namespace {

// The editor shown now; set by the constructor, cleared only by the destructor of that same
// editor, so a later instance is never cleared by an earlier one.
TFo_Bemerkungen* g_offen = nullptr;

constexpr qreal kEinzugsschritt = 48; // half an inch
// Both spellings, as the file system tells case apart.
const QString kFilter = QStringLiteral("Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)");
// Sizes offered in the size box; since the box is editable, other values can still be typed.
const int kGroessen[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::filesystem::path p(const QString& pfad) {
    return std::filesystem::path(pfad.toStdString());
}

} // namespace

// Registers itself as the open editor before building, so offen() sees it for the whole lifetime
// of the dialog.
TFo_Bemerkungen::TFo_Bemerkungen(Bemerkungsumgebung umgebung, QWidget* eltern)
    : QDialog(eltern), u_(umgebung) {
    g_offen = this;
    setWindowTitle(QStringLiteral(" Bemerkungen"));
    resize(860, 600);
    bauen();
}

TFo_Bemerkungen::~TFo_Bemerkungen() {
    if (g_offen == this)
        g_offen = nullptr;
}

TFo_Bemerkungen* TFo_Bemerkungen::offen() {
    return g_offen;
}

// Makes a plain command owned by this dialog; the lambda keeps its own copy of tun, so the
// caller's function object need not outlive the action.
QAction* TFo_Bemerkungen::Befehl(const QString& text, const QKeySequence& taste,
                                 std::function<void()> tun) {
    auto* a = new QAction(text, this);
    a->setShortcut(taste);
    connect(a, &QAction::triggered, this, [tun] { tun(); });
    return a;
}

// Like Befehl but checkable; triggered passes the new checked state on to tun.
QAction* TFo_Bemerkungen::Schalter(const QString& text, const QKeySequence& taste,
                                   std::function<void(bool)> tun) {
    auto* a = new QAction(text, this);
    a->setShortcut(taste);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [tun](bool an) { tun(an); });
    return a;
}

// Searches all QAction children recursively and returns the first whose caption matches exactly,
// or nullptr when none does.
QAction* TFo_Bemerkungen::Aktion(const QString& text) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Order matters: the layout must exist before Menue_bauen hangs the menu bar on it, and the font
// and size boxes must exist before Menue_bauen puts them into the format toolbar.
void TFo_Bemerkungen::bauen() {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    editor_ = new QTextEdit(this);
    editor_->setAcceptRichText(true);
    editor_->document()->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 12));
    lineal_ = new TLineal(this);
    // Lets eventFilter see the viewport's resize events, so the ruler follows the text width.
    editor_->viewport()->installEventFilter(this);
    status_ = new QLabel(this);
    schrift_ = new QFontComboBox(this);
    groesse_ = new QComboBox(this);
    groesse_->setEditable(true);
    for (int g : kGroessen)
        groesse_->addItem(QString::number(g));
    Menue_bauen();
    // The toolbars were added inside Menue_bauen, so the column reads toolbars, ruler, editor
    // (taking all spare height), status bar.
    spalte->addWidget(lineal_);
    spalte->addWidget(editor_, 1);
    auto* leiste = new QStatusBar(this);
    leiste->addWidget(status_);
    spalte->addWidget(leiste);

    // A new caret position may lie in text with another format or another block, so the toolbar
    // state and the ruler are refreshed here too, not only the line and column.
    connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] {
        const QTextCursor c = editor_->textCursor();
        status_->setText(QString::asprintf("Zeile: %3d   Spalte: %3d", c.blockNumber() + 1,
                                           c.positionInBlock() + 1));
        Format_zeigen();
        Lineal_anpassen();
    });
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, [this] { Format_zeigen(); });
    connect(editor_, &QTextEdit::textChanged, this, [this] {
        if (aktivitaet_)
            aktivitaet_();
    });
    connect(lineal_, &TLineal::Einzuege_geaendert, this, &TFo_Bemerkungen::Einzuege_uebernehmen);
    connect(schrift_, &QFontComboBox::textActivated, this, [this](const QString& familie) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{familie});
        Zeichen_aendern(f);
    });
    connect(groesse_, &QComboBox::textActivated, this, [this](const QString& text) {
        // A decimal comma is accepted: "10,5" becomes 10.5. Text that is not a number gives 0 and
        // fails the range check, so the format stays unchanged.
        const qreal punkte = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        if (punkte < 1 || punkte > 1638)
            return;
        QTextCharFormat f;
        f.setFontPointSize(punkte);
        Zeichen_aendern(f);
    });
    // Starts with an empty document and, through Dokument_zeigen, fills the status line, the
    // toolbar state and the ruler once.
    Dokument_zeigen({});
}

void TFo_Bemerkungen::Menue_bauen() {
    auto* menue = new QMenuBar(this);
    layout()->setMenuBar(menue);
    // Two rows: the file and clipboard commands, then the formats.
    auto* leiste = new QToolBar(this);
    auto* formatleiste = new QToolBar(this);
    // Both toolbars show captions only and sit in the dialog's column below the menu bar.
    for (QToolBar* l : {leiste, formatleiste}) {
        l->setToolButtonStyle(Qt::ToolButtonTextOnly);
        static_cast<QVBoxLayout*>(layout())->addWidget(l);
    }

    QMenu* datei = menue->addMenu(QStringLiteral("&Datei"));
    QAction* neu = Befehl(QStringLiteral("Neu"), QKeySequence::New, [this] { Neu(); });
    QAction* oeffnen = Befehl(QStringLiteral("Öffnen..."), QKeySequence::Open, [this] {
        // The dialog starts in the program's directory; an empty result means it was cancelled.
        const QString pfad = tavona::Datei_oeffnen(this, QStringLiteral("Öffnen"),
                                                   u_.sitzung.Programmverzeichnis / "", kFilter);
        if (!pfad.isEmpty())
            Oeffnen(pfad);
    });
    QAction* speichern =
        Befehl(QStringLiteral("Speichern"), QKeySequence::Save, [this] { Speichern(); });
    QAction* als = Befehl(QStringLiteral("Speichern als..."), QKeySequence::SaveAs,
                          [this] { Speichern_als_waehlen(); });
    QAction* drucken =
        Befehl(QStringLiteral("Drucken..."), QKeySequence::Print, [this] { Drucken_waehlen(); });
    // The same QAction objects go into the menus and the toolbars, so enabling or checking one
    // changes both places at once.
    datei->addActions({neu, oeffnen, speichern, als});
    datei->addSeparator();
    datei->addAction(drucken);
    datei->addSeparator();
    // Closing goes through reject, so it gets the same unsaved-changes question as the Escape key.
    datei->addAction(Befehl(QStringLiteral("Schließen"), {}, [this] { reject(); }));

    QMenu* bearbeiten = menue->addMenu(QStringLiteral("&Bearbeiten"));
    QAction* rueck =
        Befehl(QStringLiteral("Rückgängig"), QKeySequence::Undo, [this] { editor_->undo(); });
    QAction* aus =
        Befehl(QStringLiteral("Ausschneiden"), QKeySequence::Cut, [this] { editor_->cut(); });
    QAction* kopieren =
        Befehl(QStringLiteral("Kopieren"), QKeySequence::Copy, [this] { editor_->copy(); });
    QAction* ein =
        Befehl(QStringLiteral("Einfügen"), QKeySequence::Paste, [this] { editor_->paste(); });
    bearbeiten->addActions({rueck, aus, kopieren, ein});

    QMenu* format = menue->addMenu(QStringLiteral("F&ormat"));
    QAction* fett = Schalter(QStringLiteral("Fett"), QKeySequence::Bold, [this](bool an) {
        QTextCharFormat f;
        f.setFontWeight(an ? QFont::Bold : QFont::Normal);
        Zeichen_aendern(f);
    });
    QAction* kursiv = Schalter(QStringLiteral("Kursiv"), QKeySequence::Italic, [this](bool an) {
        QTextCharFormat f;
        f.setFontItalic(an);
        Zeichen_aendern(f);
    });
    QAction* unter =
        Schalter(QStringLiteral("Unterstrichen"), QKeySequence::Underline, [this](bool an) {
            QTextCharFormat f;
            f.setFontUnderline(an);
            Zeichen_aendern(f);
        });
    // Toolbar buttons show one letter each, drawn in the style they switch.
    fett->setIconText(QStringLiteral("F"));
    kursiv->setIconText(QStringLiteral("K"));
    unter->setIconText(QStringLiteral("U"));
    QFont f = font();
    f.setBold(true);
    fett->setFont(f);
    f.setBold(false);
    f.setItalic(true);
    kursiv->setFont(f);
    f.setItalic(false);
    f.setUnderline(true);
    unter->setFont(f);
    // QActionGroup is exclusive by default, so exactly one alignment stays checked.
    auto* ausrichtung = new QActionGroup(this);
    // AlignAbsolute makes left and right mean the physical sides regardless of the layout
    // direction.
    const std::pair<const char*, Qt::Alignment> kAusrichtungen[] = {
        {"Linksbündig", Qt::AlignLeft | Qt::AlignAbsolute},
        {"Zentriert", Qt::AlignHCenter},
        {"Rechtsbündig", Qt::AlignRight | Qt::AlignAbsolute},
    };
    QList<QAction*> ausrichten;
    for (const auto& [text, wie] : kAusrichtungen) {
        // The init capture copies the alignment, since a structured binding cannot be captured
        // directly before C++20.
        QAction* a = Schalter(QString::fromUtf8(text), {},
                              [this, wie = wie](bool) { editor_->setAlignment(wie); });
        ausrichtung->addAction(a);
        ausrichten.append(a);
    }
    QAction* einzug_plus = Befehl(QStringLiteral("Einzug vergrößern"), {}, [this] { Einzug(1); });
    QAction* einzug_minus =
        Befehl(QStringLiteral("Einzug verkleinern"), {}, [this] { Einzug(-1); });
    einzug_plus->setIconText(QStringLiteral("Einzug +"));
    einzug_minus->setIconText(QStringLiteral("Einzug -"));
    QAction* farbe = Befehl(QStringLiteral("Farbe..."), {}, [this] { Farbe_waehlen(); });
    format->addActions({fett, kursiv, unter});
    format->addSeparator();
    format->addActions(ausrichten);
    format->addSeparator();
    format->addActions({einzug_plus, einzug_minus, farbe});

    leiste->addActions({neu, oeffnen, speichern, drucken});
    leiste->addSeparator();
    leiste->addActions({aus, kopieren, ein, rueck});
    formatleiste->addWidget(schrift_);
    formatleiste->addWidget(groesse_);
    formatleiste->addActions({fett, kursiv, unter});
    formatleiste->addSeparator();
    formatleiste->addActions(ausrichten);
    formatleiste->addSeparator();
    formatleiste->addActions({einzug_minus, einzug_plus, farbe});

    // Every command that changes the document or replaces it; Speichern, Speichern als, Drucken,
    // Kopieren and Schließen are not listed and stay usable in read-only mode.
    bearbeiten_ = {neu,    oeffnen, rueck,       aus,          ein,  fett,
                   kursiv, unter,   einzug_plus, einzug_minus, farbe};
    bearbeiten_.append(ausrichten);
}

// Read-only mode locks the text, the listed commands, both boxes and the ruler together.
void TFo_Bemerkungen::Schreibschutz_setzen(bool nur_lesen) {
    editor_->setReadOnly(nur_lesen);
    editor_->setToolTip(nur_lesen ? q(kNur_Lesen_Hinweis) : QString());
    for (QAction* a : bearbeiten_)
        a->setEnabled(!nur_lesen);
    schrift_->setEnabled(!nur_lesen);
    groesse_->setEnabled(!nur_lesen);
    lineal_->setEnabled(!nur_lesen);
}

// The document's origin is stored before loading, since Speichern and Datei_schreiben later
// compare datei_ with monat_->datei to pick the month path.
void TFo_Bemerkungen::Monat_zeigen(const Monatsbemerkung& monat, bool erlaubt) {
    typ_ = Bemerktyp::Monat;
    monat_ = monat;
    datei_ = monat.datei;
    erlaubt_ = erlaubt;
    setWindowTitle(
        q("Bemerkungen für " + Monatsname(monat.monat) + " " + std::to_string(monat.jahr)));
    auto dokument = Dokument_lesen(monat.datei);
    // An unreadable file and a file without paragraphs both give a fresh document with the month
    // heading.
    if (!dokument || dokument->Absaetze.empty())
        dokument = Neues_Dokument(Monatsueberschrift(monat.monat, monat.jahr));
    Dokument_zeigen(*dokument);
    Schreibschutz_setzen(!erlaubt);
}

void TFo_Bemerkungen::Jahr_zeigen(int jahr, const std::filesystem::path& datei) {
    typ_ = Bemerktyp::Jahr;
    // Clearing monat_ keeps Speichern from sending this document to the month store.
    monat_.reset();
    datei_ = datei;
    erlaubt_ = true;
    setWindowTitle(q("Bemerkungen für " + std::to_string(jahr)));
    // A missing or unreadable overview file shows an empty document; the overview is always
    // writable.
    Dokument_zeigen(Dokument_lesen(datei).value_or(Rtf_Dokument{}));
    Schreibschutz_setzen(false);
}

void TFo_Bemerkungen::Dokument_zeigen(const Rtf_Dokument& dokument) {
    In_Textdokument(*editor_->document(), dokument);
    editor_->moveCursor(QTextCursor::Start);
    // Emitted by hand because the caret may already have been at the start, in which case
    // moveCursor signals nothing and the status line, toolbar and ruler would keep the old
    // document's state.
    emit editor_->cursorPositionChanged();
}

bool TFo_Bemerkungen::geaendert() const {
    return editor_->document()->isModified();
}

void TFo_Bemerkungen::Neu() {
    if (geaendert()) {
        // Three answers: Abbrechen keeps everything, Ja saves first and stops if saving fails, any
        // other answer discards the changes.
        const Antwort a = u_.dialoge.frage3("Änderungen speichern ?");
        if (a == Antwort::Abbrechen || (a == Antwort::Ja && !Speichern()))
            return;
    }
    Dokument_zeigen({});
    // With no file name, the next Speichern asks for one.
    datei_.clear();
}

bool TFo_Bemerkungen::Oeffnen(const QString& pfad) {
    if (geaendert()) {
        const Antwort a = u_.dialoge.frage3("Änderungen speichern ?");
        if (a == Antwort::Abbrechen || (a == Antwort::Ja && !Speichern()))
            return false;
    }
    // The file is read before anything changes, so on failure the current document and its file
    // name stay as they were.
    const auto dokument = Dokument_lesen(p(pfad));
    if (!dokument) {
        u_.dialoge.meldung("Die Datei " + pfad.toStdString() + " kann nicht gelesen werden !");
        return false;
    }
    Dokument_zeigen(*dokument);
    datei_ = p(pfad);
    return true;
}

// The program's own files (the month's remark file, the year overview) hold
// rich text whatever their extension says; files the user names follow it.
bool TFo_Bemerkungen::Datei_schreiben(const std::filesystem::path& pfad) {
    // Own files: the month's remark file, or the file given to Jahr_zeigen in overview mode. For
    // them the form is always RTF; any other path takes its form from Form_nach_Endung.
    const bool eigen =
        (monat_ && pfad == monat_->datei) || (typ_ == Bemerktyp::Jahr && pfad == datei_);
    const auto form = eigen ? Dateiform::Rtf : Form_nach_Endung(pfad);
    if (Dokument_schreiben(pfad, Aus_Textdokument(*editor_->document()), form))
        return true;
    u_.dialoge.meldung("Die Datei " + pfad.string() + " kann nicht geschrieben werden !");
    return false;
}

// Clears the modified flag only after a successful write, so a failed save keeps the
// unsaved-changes questions alive.
bool TFo_Bemerkungen::Speichern() {
    if (datei_.empty())
        return Speichern_als_waehlen();
    if (monat_ && datei_ == monat_->datei) {
        // The month document goes through Monat_speichern with the edit permission, not through a
        // plain file write.
        if (!Monat_speichern(u_, *monat_, Aus_Textdokument(*editor_->document()), erlaubt_))
            return false;
    } else if (!Datei_schreiben(datei_)) {
        return false;
    }
    editor_->document()->setModified(false);
    return true;
}

bool TFo_Bemerkungen::Speichern_als(const QString& pfad) {
    // The extension is completed first, so the existence check and the overwrite question concern
    // the name actually written.
    const auto ziel = Endung_ergaenzen(p(pfad));
    std::error_code ec;
    // The error_code form does not throw; when existence cannot be determined, it counts as not
    // existing and no question is asked.
    if (std::filesystem::exists(ziel, ec) &&
        !u_.dialoge.frage(" " + ziel.string() + " überschreiben ?"))
        return false;
    if (!Datei_schreiben(ziel))
        return false;
    // A copy of the month's remarks or of the overview leaves them as they
    // were: their unsaved changes still wait for "Speichern".
    if (datei_.empty()) {
        datei_ = ziel;
        editor_->document()->setModified(false);
    }
    return true;
}

bool TFo_Bemerkungen::Speichern_als_waehlen() {
    QFileDialog dialog(this, QStringLiteral("Speichern als"),
                       q(u_.sitzung.Programmverzeichnis.string()),
                       QStringLiteral("Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The program asks itself, in its own words, once the extension is complete.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancelling, or accepting without a file, returns false, which callers such as Neu and reject
    // treat as a failed save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return Speichern_als(dialog.selectedFiles().constFirst());
}

void TFo_Bemerkungen::Drucken(QPrinter& drucker) {
    editor_->document()->print(&drucker);
}

void TFo_Bemerkungen::Drucken_waehlen() {
    // The printer takes the window title as its document name, so print jobs carry the month or
    // year.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(windowTitle());
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() == QDialog::Accepted)
        Drucken(drucker);
}

void TFo_Bemerkungen::Farbe_waehlen() {
    const QColor farbe = QColorDialog::getColor(editor_->textColor(), this);
    // A cancelled color dialog returns an invalid color and leaves the text as it is.
    if (!farbe.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(farbe);
    Zeichen_aendern(f);
}

void TFo_Bemerkungen::Zeichen_aendern(const QTextCharFormat& format) {
    // Merging applies the format to the selection, or to the text typed next when nothing is
    // selected; focus returns to the editor after a toolbar or combo box took it.
    editor_->mergeCurrentCharFormat(format);
    editor_->setFocus();
}

void TFo_Bemerkungen::Einzug(int schritt) {
    QTextCursor c = editor_->textCursor();
    QTextBlockFormat f;
    // Each step moves the left margin by kEinzugsschritt and never below zero: a margin of 24 with
    // Einzug(-1) gives max(0, 24 - 48) = 0.
    f.setLeftMargin(std::max<qreal>(0, c.blockFormat().leftMargin() + schritt * kEinzugsschritt));
    c.mergeBlockFormat(f);
    Lineal_anpassen();
}

void TFo_Bemerkungen::Format_zeigen() {
    const QTextCharFormat f = editor_->currentCharFormat();
    // Weights from DemiBold up count as bold, so semibold text also checks "Fett".
    Aktion(QStringLiteral("Fett"))->setChecked(f.fontWeight() >= QFont::DemiBold);
    Aktion(QStringLiteral("Kursiv"))->setChecked(f.fontItalic());
    Aktion(QStringLiteral("Unterstrichen"))->setChecked(f.fontUnderline());
    const Qt::Alignment a = editor_->alignment();
    // Centered is tested before right; any other alignment, justified included, checks
    // "Linksbündig".
    const char* wahl = a & Qt::AlignHCenter ? "Zentriert"
                       : a & Qt::AlignRight ? "Rechtsbündig"
                                            : "Linksbündig";
    Aktion(QString::fromUtf8(wahl))->setChecked(true);
    // Blocks the boxes' signals while they are set to the shown format, so showing a format never
    // feeds back as a change to it.
    const QSignalBlocker s1(schrift_), s2(groesse_);
    const QStringList familien = f.fontFamilies().toStringList();
    schrift_->setCurrentFont(QFont(familien.isEmpty() ? editor_->document()->defaultFont().family()
                                                      : familien.constFirst()));
    // A point size of 0 means the text sets none and takes the document's default, 12 points after
    // bauen.
    const qreal punkte =
        f.fontPointSize() > 0 ? f.fontPointSize() : editor_->document()->defaultFont().pointSizeF();
    groesse_->setEditText(QString::number(punkte));
}

void TFo_Bemerkungen::Lineal_anpassen() {
    const int rand = int(editor_->document()->documentMargin());
    // The ruler's zero lies at the left edge of the text inside the editor. Example: editor at x
    // 0, frame 1 and document margin 4 give an origin of 5; a viewport 800 wide gives a width of
    // 800 - 8 = 792.
    const int ursprung = editor_->geometry().x() + editor_->frameWidth() + rand;
    lineal_->Flaeche_setzen(ursprung, editor_->viewport()->width() - 2 * rand);
    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    lineal_->Einzuege_setzen(f.leftMargin(), f.textIndent(), f.rightMargin());
}

void TFo_Bemerkungen::Einzuege_uebernehmen(qreal links, qreal erste_Zeile, qreal rechts) {
    QTextCursor c = editor_->textCursor();
    QTextBlockFormat f;
    f.setLeftMargin(links);
    f.setTextIndent(erste_Zeile);
    f.setRightMargin(rechts);
    // Merging applies the three indents to every block the cursor or its selection touches,
    // keeping their other block settings.
    c.mergeBlockFormat(f);
}

// The ruler spans the text area, whose width follows the window.
bool TFo_Bemerkungen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == editor_->viewport() && ereignis->type() == QEvent::Resize)
        Lineal_anpassen();
    // The event is always passed on, so the viewport still handles its own resize.
    return QDialog::eventFilter(objekt, ereignis);
}

void TFo_Bemerkungen::reject() {
    // Only a save that succeeds lets a "speichern" answer close the dialog; "offen_lassen" keeps
    // it open, and "verwerfen" closes it without saving.
    switch (Schliessen_abfragen(u_.dialoge, typ_, geaendert(), erlaubt_)) {
    case Schliessen::speichern:
        if (!Speichern())
            return;
        break;
    case Schliessen::offen_lassen:
        return;
    case Schliessen::verwerfen:
        break;
    }
    QDialog::reject();
}

} // namespace tavona::bemerkung
