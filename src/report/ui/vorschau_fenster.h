#pragma once
// `TFo_Vorschau`: the preview of a report laid out by the engine, page by
// page, with printing and saving as PDF.

#include "report/berichtsjob.h"

#include <QDialog>

class QLabel;
class QPushButton;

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
    QPushButton* Bt_PDF() const { return pdf_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Pdf_speichern();

    const Berichtsjob& job_;
    int seite_ = 1;
    QWidget* panel_ = nullptr;
    QLabel* seitenlabel_ = nullptr;
    QPushButton* pdf_ = nullptr;
    Seitenansicht* ansicht_ = nullptr;
};

} // namespace tavona::bericht
