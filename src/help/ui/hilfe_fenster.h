#pragma once
// `TFo_Hilfe`, the help window: the topics of "hilfe.ini" in the list `lb1`
// on the left, a splitter, and the document of the selected topic in the
// view `RichEdit1` on the right. A link in a document to another topic's
// document selects that topic.

#include "help/hilfethemen.h"

#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QSplitter;
class QTextBrowser;
class QUrl;

namespace tavona {
class Dialoge;
}

namespace tavona::hilfe {

struct Hilfedokument;

class TFo_Hilfe : public QDialog {
    Q_OBJECT
public:
    // `ordner`: where "hilfe.ini" is looked for, the first folder that has
    // one wins (see `Hilfeordner`).
    TFo_Hilfe(Dialoge& dialoge, std::vector<std::filesystem::path> ordner,
              QWidget* eltern = nullptr);

    // Selects the topic of this document (a file name) now, or when the
    // window shows next; a document no topic names leaves the choice to "index".
    void Thema_waehlen(const std::string& dokumentname);

    QListWidget* lb1() const { return lb1_; }
    QSplitter* Splitter1() const { return splitter_; }
    QTextBrowser* RichEdit1() const { return RichEdit1_; }
    const Hilfethemen& Themen() const { return themen_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();
    void lb1Click(int zeile);
    // Shows the document, or clears the view and says there is no help.
    void Dokument_oeffnen(const std::filesystem::path& pfad);
    void Dokument_zeigen(const Hilfedokument& dokument);
    void Verweis_gewaehlt(const QUrl& ziel);

    Dialoge& dialoge_;
    std::vector<std::filesystem::path> ordner_;
    Hilfethemen themen_;
    std::optional<std::string> gewuenscht_;
    // The document shown last: links in it are relative to its folder.
    std::filesystem::path aktuelles_;
    QListWidget* lb1_;
    QSplitter* splitter_;
    QTextBrowser* RichEdit1_;
};

} // namespace tavona::hilfe
