#pragma once
// "Statusmeldung": one line of status while reports print; borderless, on
// top of all other windows, centred on the screen.

#include <QDialog>

class QLabel;

namespace tavona {

class Einstellungsdatei;

class TFo_Msg : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Msg(Einstellungsdatei& tavona_ini, QWidget* eltern = nullptr);

    void setze_Text(const QString& text);
    QString text() const;
    bool sichtbar() const { return sichtbar_; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    Einstellungsdatei& ini_;
    QLabel* label_;
    bool sichtbar_ = false;
};

} // namespace tavona
