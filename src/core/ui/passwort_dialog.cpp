/*
 * Builds the log-on dialog and forwards each user action to Anmeldung: opening through showEvent,
 * OK through OKBtnClick and cancelling through reject. Opening clears the password and enables the
 * new-password field only in change mode; OK and cancel both clear and lock that field again. The
 * dialog's result only reflects whether Anmeldung::OK returned Angemeldet.
 */
#include "core/ui/passwort_dialog.h"

#include "core/anmeldung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tavona {
namespace {

// Typed passwords show as "#", each at once.
class Rautenstil : public QProxyStyle {
public:
    // QLineEdit asks for its mask character and for how long a typed character stays readable;
    // zero hides it at once.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, antwort);
    }
};

QLineEdit* Feld(const char* name, const QString& hinweis, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    // The object name lets the field be found through QObject::findChild.
    feld->setObjectName(QString::fromLatin1(name));
    feld->setToolTip(hinweis);
    return feld;
}

} // namespace

TPasswordDlg::TPasswordDlg(Anmeldung& anmeldung, QWidget* eltern)
    : QDialog(eltern), anmeldung_(anmeldung),
      edUser_(Feld("edUser", QStringLiteral("Voreinstellung : nrnvmwy"), this)),
      Password_(Feld("Password", QStringLiteral("Voreinstellung : tavona"), this)),
      edNeuPass_(Feld("edNeuPass", QStringLiteral("Nur die Zeichen A..Z, 0..9"), this)) {
    setWindowTitle(QStringLiteral("  Sicherheitsabfrage"));
    setToolTip(QStringLiteral("Voreinstellung : Benutzer nrnvmwy, Kennwort tavona"));
    setModal(true);

    // Owned by the dialog; a field whose style is gone falls back to the
    // application's.
    auto* stil = new Rautenstil;
    // With the dialog as parent the style is deleted with it; both password fields share it.
    stil->setParent(this);
    for (QLineEdit* feld : {Password_, edNeuPass_}) {
        feld->setStyle(stil);
        feld->setEchoMode(QLineEdit::Password);
    }
    // Stays disabled until showEvent finds Anmeldung in change mode.
    edNeuPass_->setEnabled(false);

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Benutzer :"), edUser_);
    felder->addRow(QStringLiteral("Kennwort :"), Password_);
    felder->addRow(QStringLiteral("Neues Kennwort :"), edNeuPass_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKBtn_ = knoepfe->button(QDialogButtonBox::Ok);
    CancelBtn_ = knoepfe->button(QDialogButtonBox::Cancel);
    OKBtn_->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn_->setText(QStringLiteral("OK"));
    CancelBtn_->setText(QStringLiteral("Abbrechen"));
    // OK goes to OKBtnClick instead of accept, so the result comes from the log-on, not from the
    // button.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TPasswordDlg::OKBtnClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TPasswordDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);
}

int TPasswordDlg::Passwort_aendern() {
    // Change mode must be set before exec, because showEvent reads it when the dialog appears.
    anmeldung_.Aendermodus_setzen();
    return exec();
}

void TPasswordDlg::showEvent(QShowEvent* ereignis) {
    // Anmeldung hears of the opening before the field state is taken from its change mode.
    anmeldung_.Dialog_geoeffnet();
    Password_->clear();
    edNeuPass_->setEnabled(anmeldung_.Aendermodus());
    edUser_->setFocus();
    QDialog::showEvent(ereignis);
    // Centred after the base showEvent, when the dialog has its laid-out size.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

void TPasswordDlg::OKBtnClick() {
    // The server is asked while events run on: no second OK meanwhile.
    setEnabled(false);
    const Anmeldeergebnis ergebnis =
        anmeldung_.OK(edUser_->text().toStdString(), Password_->text().toStdString(),
                      edNeuPass_->text().toStdString());
    setEnabled(true);
    // The typed password is not kept in the dialog after any attempt.
    Password_->clear();
    neues_Kennwort_sperren();
    // Any result other than Angemeldet closes the dialog as Rejected, a failed change of password
    // included.
    done(ergebnis == Anmeldeergebnis::Angemeldet ? Accepted : Rejected);
}

void TPasswordDlg::reject() {
    // Anmeldung is told first; the new-password field is then locked as after OK.
    anmeldung_.Abbrechen();
    neues_Kennwort_sperren();
    QDialog::reject();
}

void TPasswordDlg::neues_Kennwort_sperren() {
    edNeuPass_->clear();
    edNeuPass_->setEnabled(false);
}

} // namespace tavona
