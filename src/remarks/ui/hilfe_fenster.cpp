/*
 * Shows help documents in a dialog, with a topic list on the left and a read-only browser on the
 * right. Every non-spontaneous show reloads the topic list from the help folder and selects a
 * start topic, which is either one asked for beforehand through Thema_waehlen or the list's own
 * start. Selecting a row opens that topic's document as HTML, plain text or RTF. Links are handled
 * here rather than by the browser: they select topics, open other documents, scroll within the
 * page or go to the desktop.
 */
#include "remarks/ui/hilfe_fenster.h"

#include "core/dialoge.h"
#include "remarks/hilfedokument.h"
#include "remarks/ui/rtf_hilfe.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace tavona::hilfe {
namespace {

// The look of every shipped help document, set once here instead of in each
// document; a document may still bring a style of its own.
constexpr const char* kHilfestil =
    "body { font-family: \"Liberation Sans\", Arial, sans-serif; font-size: 10pt; }"
    "h1 { color: #1f3f7f; font-size: 16pt; }"
    "h2 { color: #1f3f7f; font-size: 12pt; margin-top: 16px; }"
    "code { font-family: \"Liberation Mono\", monospace; }"
    ".m { color: #8b1a1a; font-style: italic; }"
    "th { background-color: #dfe8f7; text-align: left; }"
    ".hinweis { background-color: #fff8d8; }";

} // namespace

TFo_Hilfe::TFo_Hilfe(Dialoge& dialoge, std::vector<std::filesystem::path> ordner, QWidget* eltern)
    : QDialog(eltern), dialoge_(dialoge), ordner_(std::move(ordner)), lb1_(new QListWidget(this)),
      splitter_(new QSplitter(Qt::Horizontal, this)), RichEdit1_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral(" Hilfe "));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    lb1_->setObjectName(QStringLiteral("lb1"));
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1_->setReadOnly(true);
    // The browser does not follow links itself; every click comes to Verweis_gewaehlt through
    // anchorClicked.
    RichEdit1_->setOpenLinks(false);
    RichEdit1_->document()->setDefaultStyleSheet(QString::fromUtf8(kHilfestil));
    splitter_->addWidget(lb1_);
    splitter_->addWidget(RichEdit1_);
    // Only the text pane grows when the dialog is resized; the list keeps its width.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({220, 640});
    auto* rahmen = new QHBoxLayout(this);
    rahmen->setContentsMargins(4, 4, 4, 4);
    rahmen->addWidget(splitter_);
    resize(900, 620);
    connect(lb1_, &QListWidget::currentRowChanged, this, &TFo_Hilfe::lb1Click);
    connect(RichEdit1_, &QTextBrowser::anchorClicked, this, &TFo_Hilfe::Verweis_gewaehlt);
}

void TFo_Hilfe::Thema_waehlen(const std::string& dokumentname) {
    // Kept until the next FormShow, so a topic asked for before the dialog is visible still
    // becomes the start topic.
    gewuenscht_ = dokumentname;
    if (!isVisible())
        return;
    if (const auto thema = Thema_mit_Dokument(themen_, dokumentname))
        lb1_->setCurrentRow(static_cast<int>(*thema));
}

void TFo_Hilfe::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous shows come from the window system, such as restoring a minimized window, and do
    // not reload the topics.
    if (!ereignis->spontaneous())
        FormShow();
}

// The topics are read at every showing, so a changed "hilfe.ini" counts at once.
void TFo_Hilfe::FormShow() {
    const auto ordner = Hilfeordner(ordner_);
    themen_ = ordner ? Hilfethemen_lesen(*ordner) : Hilfethemen{};
    {
        // Without the blocker, clearing and refilling the list would fire currentRowChanged and
        // open documents from a half-built list.
        const QSignalBlocker still(lb1_);
        lb1_->clear();
        for (const auto& thema : themen_.Themen)
            lb1_->addItem(QString::fromStdString(thema.Titel));
    }
    RichEdit1_->clear();
    auto start = themen_.Start;
    if (gewuenscht_)
        if (const auto thema = Thema_mit_Dokument(themen_, *gewuenscht_))
            start = thema;
    gewuenscht_.reset();
    // The list was just cleared, so setting a row always changes the selection and opens the
    // document through lb1Click.
    if (start)
        lb1_->setCurrentRow(static_cast<int>(*start));
}

void TFo_Hilfe::lb1Click(int zeile) {
    // Row -1, from clearing or from an explicit deselection, opens nothing.
    if (zeile >= 0 && zeile < static_cast<int>(themen_.Themen.size()))
        Dokument_oeffnen(themen_.Themen[std::size_t(zeile)].Dokument);
}

void TFo_Hilfe::Dokument_oeffnen(const std::filesystem::path& pfad) {
    // Set before reading, so even after a failed read, relative links resolve against this
    // document's folder.
    aktuelles_ = pfad;
    const auto dokument = Hilfedokument_lesen(pfad);
    if (!dokument) {
        RichEdit1_->clear();
        dialoge_.meldung("Keine Hilfe zu diesem Thema vorhanden !");
        return;
    }
    Dokument_zeigen(*dokument);
}

void TFo_Hilfe::Dokument_zeigen(const Hilfedokument& dokument) {
    const QString inhalt = QString::fromStdString(dokument.Inhalt);
    switch (dokument.Art) {
    case Dokumentart::Html:
        RichEdit1_->setHtml(inhalt);
        break;
    case Dokumentart::Text:
        RichEdit1_->setPlainText(inhalt);
        break;
    case Dokumentart::Rtf: {
        RichEdit1_->clear();
        const auto text = Rtf_als_Textdokument(dokument.Inhalt);
        // The RTF is converted into a separate text document whose contents are copied into the
        // browser as one fragment.
        QTextCursor(RichEdit1_->document()).insertFragment(QTextDocumentFragment(text.get()));
        RichEdit1_->moveCursor(QTextCursor::Start);
        break;
    }
    }
}

// A link to another topic's document selects that topic, a link to any other
// document shows it beside the list; a link into the page scrolls there; a
// web or mail address goes to the desktop's program.
void TFo_Hilfe::Verweis_gewaehlt(const QUrl& ziel) {
    // A link like "#abschnitt" has no path and only scrolls within the page shown.
    if (ziel.isRelative() && ziel.path().isEmpty()) {
        RichEdit1_->scrollToAnchor(ziel.fragment());
        return;
    }
    if (ziel.isRelative()) {
        const std::filesystem::path verweis(ziel.path().toStdString());
        // The topic is looked up by the link's file name alone, so the folders written in the link
        // do not matter for the match.
        if (const auto thema = Thema_mit_Dokument(themen_, verweis.filename().string())) {
            lb1_->setCurrentRow(static_cast<int>(*thema));
        } else {
            // No row stays selected while a document outside the list is shown; the blocker keeps
            // that deselection from reaching lb1Click.
            const QSignalBlocker still(lb1_);
            lb1_->setCurrentRow(-1);
            Dokument_oeffnen(aktuelles_.parent_path() / verweis);
        }
        if (ziel.hasFragment())
            RichEdit1_->scrollToAnchor(ziel.fragment());
        return;
    }
    // Links that are not relative, such as web and mail addresses, go to the desktop's handler.
    QDesktopServices::openUrl(ziel);
}

} // namespace tavona::hilfe
