#pragma once
// The notebook page "Systemparameter": TAVONA.INI or LIMITS.INI as text, the
// counts of the catalogue and the switch for system warnings.

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace tavona::app {

struct Anwendung;

class Systemparameter_Seite : public QWidget {
    Q_OBJECT
public:
    Systemparameter_Seite(Anwendung& anwendung, QWidget* eltern = nullptr);

    // Asked before editing is allowed: logs on when needed and checks the right.
    std::function<bool()> darf_aendern = [] { return false; };

    bool Systemwarnungen() const;
    void setze_Katalogzahlen(const QString& text);
    // The notebook switched pages: leaving this page saves, entering reloads.
    void Seitenwechsel(bool aktiv);

    QPlainTextEdit* Text() const { return text_; }
    QCheckBox* Aendern_erlauben() const { return aendern_; }
    QRadioButton* Grundeinstellungen() const { return grund_; }
    QRadioButton* Grenzwerte() const { return grenz_; }

private:
    QString gewaehlte_Datei() const;
    void laden();
    void speichern();
    void Dateiwahl(QRadioButton* gewaehlt);
    void AendernClick(bool an);

    Anwendung& a_;
    QRadioButton* grund_;
    QRadioButton* grenz_;
    QPlainTextEdit* text_;
    QCheckBox* aendern_;
    QCheckBox* warnungen_;
    QLabel* zahlen_;
    bool sichtbar_ = false;
};

} // namespace tavona::app
