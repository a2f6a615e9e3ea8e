#pragma once
// "Meldungen": the message window, a view of the log. It lives from start to
// end of the program; closing only hides it, destroying it flushes the log.

#include "core/protokoll.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tavona {

class TFo_Meldungen : public QDialog, public ProtokollAnzeige {
    Q_OBJECT
public:
    explicit TFo_Meldungen(Protokoll& protokoll, QWidget* eltern = nullptr);
    ~TFo_Meldungen() override;

    void zeile_angefuegt(const std::string& zeile) override;
    void geleert() override;

    QPlainTextEdit* MemF() const { return memF_; }
    QPushButton* Bt_Loeschen() const { return loeschen_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }

private:
    void Bt_LoeschenClick();

    Protokoll& protokoll_;
    QPlainTextEdit* memF_;
    QPushButton* loeschen_;
    QPushButton* zurueck_;
};

} // namespace tavona
