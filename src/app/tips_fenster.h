#pragma once
// "Wichtige Tips zum ersten Start !": what a new user needs on the first day
// (log-on, modes, reports, server settings, backup). The check box
// "Beim Start anzeigen" is TAVONA.INI "Programm"/"Tips" and is written at once.

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace tavona {
class Einstellungsdatei;
}

namespace tavona::app {

class Tips_Fenster : public QDialog {
    Q_OBJECT
public:
    explicit Tips_Fenster(Einstellungsdatei& tavona_ini, QWidget* eltern = nullptr);

    QTextBrowser* Text() const { return text_; }
    QCheckBox* CB_Beim_Start() const { return beimStart_; }
    QPushButton* Bt_OK() const { return ok_; }

private:
    QTextBrowser* text_;
    QCheckBox* beimStart_;
    QPushButton* ok_;
};

// When the window is first shown: the tips, modally, while "Tips" is "Ja".
void Tips_beim_Start(Einstellungsdatei& tavona_ini, QWidget* eltern);

} // namespace tavona::app
