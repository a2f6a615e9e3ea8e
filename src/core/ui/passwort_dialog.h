#pragma once
// `TPasswordDlg`, "  Sicherheitsabfrage": user name, password and, when the
// password is to be changed, the new one. It collects what is typed and hands
// it to the log-on (`Anmeldung`); whether somebody is logged on afterwards is
// in the session, whatever the dialog returns.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavona {

class Anmeldung;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(Anmeldung& anmeldung, QWidget* eltern = nullptr);

    // "Passwort ändern": the dialog with the field for the new password.
    int Passwort_aendern();

    QLineEdit* edUser() const { return edUser_; }
    QLineEdit* Password() const { return Password_; }
    QLineEdit* edNeuPass() const { return edNeuPass_; }
    QPushButton* OKBtn() const { return OKBtn_; }
    QPushButton* CancelBtn() const { return CancelBtn_; }

    // Cancel, Escape and the window's close button.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OKBtnClick();
    void neues_Kennwort_sperren();

    Anmeldung& anmeldung_;
    QLineEdit* edUser_;
    QLineEdit* Password_;
    QLineEdit* edNeuPass_;
    QPushButton* OKBtn_;
    QPushButton* CancelBtn_;
};

} // namespace tavona
