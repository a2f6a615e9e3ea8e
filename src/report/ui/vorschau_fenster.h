#pragma once
// `TFo_Vorschau`: the preview of a report laid out by the engine, page by
// page, with printing and saving as PDF. The page fills the window's width
// and scrolls when it is taller than the window.

#include "report/berichtsjob.h"

#include <QDialog>

#include <filesystem>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tavona::bericht {

class Seitenansicht;

class TFo_Vorschau : public QDialog {
    Q_OBJECT
public:
    TFo_Vorschau(const Berichtsjob& job, const QString& titel, QWidget* eltern = nullptr);

    int Seite() const { return seite_; }
    const Berichtsjob& Job() const { return job_; }
    void Blaettern(int schritt);
    // Every page on the current printer, one document; `datei` prints to a PDF file instead.
    bool Drucken(const QString& datei = {});
    // What "Als PDF speichern" proposes (see `Pdf_Vorschlag`); without it the
    // window title.
    void setze_Pdf_Vorschlag(std::filesystem::path vorschlag) {
        pdf_vorschlag_ = std::move(vorschlag);
    }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_PDF() const { return pdf_; }
    Seitenansicht* Ansicht() const { return ansicht_; }
    QScrollArea* Rollbereich() const { return rollen_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Pdf_speichern();
    void Seite_anpassen();

    const Berichtsjob& job_;
    int seite_ = 1;
    std::filesystem::path pdf_vorschlag_;
    QLabel* seitenlabel_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QScrollArea* rollen_ = nullptr;
    Seitenansicht* ansicht_ = nullptr;
};

} // namespace tavona::bericht
