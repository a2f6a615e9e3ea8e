#pragma once
// `TFo_Drucker`, " Drucker auswählen": the printer the reports go to, from
// the installed printers. A fax is refused. The choice is kept by number and
// by name, since the list order can change.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::bericht {

class TFo_Drucker : public QDialog {
    Q_OBJECT
public:
    // `drucker`: the installed printers and the system default (the tests
    // bring their own).
    TFo_Drucker(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QStringList drucker,
                QString standard, QWidget* eltern = nullptr);
    TFo_Drucker(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern = nullptr);

    QListWidget* Liste() const { return liste_; }
    QLabel* Standard() const { return standard_label_; }
    QPushButton* Bt_OK() const { return ok_; }
    int DruckerNr() const { return nr_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OK();

    Einstellungsdatei& ini_;
    Dialoge& dialoge_;
    QStringList drucker_;
    QString standard_;
    int nr_ = -1;
    QString name_;
    QListWidget* liste_ = nullptr;
    QLabel* standard_label_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// "Drucker" of the main menu: the choice, then the system's printer set-up
// for the chosen printer. Without any printer it says so once and opens
// neither; the reports still write PDF files.
void Drucker_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern,
                     const QStringList& drucker);
void Drucker_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern);

} // namespace tavona::bericht
