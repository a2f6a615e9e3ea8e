#pragma once
// `TFo_Druckoptionen`, "Drucker einstellen": the options of one report run
// before its pages are laid out: the printer the preview prints on. The
// choice holds for the session, it is not stored (that is "Drucker" of the
// main menu). Without any printer it says so; the preview still writes PDF
// files.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace tavona::bericht {

class TFo_Druckoptionen : public QDialog {
    Q_OBJECT
public:
    // `drucker`: the installed printers (the tests bring their own).
    TFo_Druckoptionen(QStringList drucker, QWidget* eltern = nullptr);
    explicit TFo_Druckoptionen(QWidget* eltern = nullptr);

    QListWidget* Liste() const { return liste_; }
    QLabel* Hinweis() const { return hinweis_; }
    QPushButton* Bt_OK() const { return ok_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }

private:
    void OK();

    QStringList drucker_;
    QListWidget* liste_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

// The options dialog of a run; false when the user cancelled (the run ends).
bool Druckoptionen_waehlen(QWidget* eltern);

} // namespace tavona::bericht
