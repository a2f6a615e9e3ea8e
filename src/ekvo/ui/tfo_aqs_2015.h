#pragma once
// `TFo_AQS_2015`, "AQS-Werte eintragen": the AQS comparisons of a year from
// 2014 on, one tab per dated entry, the values with their qualifiers in the
// table and the entry's remarks below; "Alles speichern" sends the year file.

#include "ekvo/aqs_eintrag.h"
#include "ekvo/aqs_parameterliste.h"
#include "ekvo/ui/aqs_umgebung.h"

#include <QDialog>
#include <vector>

class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableWidget;

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::ekvo {

class TFo_AQS_2015 : public QDialog {
    Q_OBJECT
public:
    explicit TFo_AQS_2015(AQS_Umgebung u, QWidget* eltern = nullptr);

    // Table columns below the heading.
    enum Spalte { Parameter, Einheit, Zusatz_LM, LM_Wert, Zusatz_EM, EM_Wert };

    QSpinBox* SP_Jahr() const { return jahr_; }
    QDateEdit* dat1p() const { return datum_; }
    QPushButton* Bt_Neu() const { return neu_; }
    QPushButton* Bt_Sichern() const { return sichern_; }
    QPushButton* Bt_Aendern() const { return aendern_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Bemerkung() const { return bemerkung_; }
    QTabBar* tc1() const { return tabs_; }
    QTableWidget* GrAQS() const { return tabelle_; }
    QPlainTextEdit* Memo1() const { return memo_; }

    const std::vector<AQSEintrag>& Eintraege() const { return eintraege_; }
    const std::vector<AQSParameter>& Parameterliste() const { return parameter_; }
    bool geaendert() const { return geaendert_; }

    // The qualifier menu's choices on the current cell ("größer als" ...).
    void Zusatz_setzen(const QString& text);
    // "Eintrag entfernen" of tab `index`, after the question.
    void Eintrag_entfernen(int index);
    // The printout onto any canvas.
    void Druckbild(bericht::Leinwand& l) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Tabelle_bauen();
    void FormShow();
    void Jahr_laden(int jahr);
    void SP_JahrChange(int jahr);
    void Bt_NeuClick();
    void Bt_SichernClick();
    void Bt_AendernClick();
    void Bt_DruckenClick();
    bool Alles_speichern();
    void Bemerkung_sichern();
    void MemoChange();
    void TabChange(int index);
    void Eintrag_zeigen(int index);
    void Werte_leeren();
    void Bearbeiten(bool an);
    void Tabellenmenue(const QPoint& p);
    void Tabmenue(const QPoint& p);
    void Zeilen_faerben();

    AQS_Umgebung u_;
    std::vector<AQSParameter> parameter_;
    std::vector<AQSEintrag> eintraege_;
    int jahr_geladen_ = 0;
    int tab_aktuell_ = -1;
    bool geaendert_ = false;
    bool gezeigt_ = false;
    bool laedt_ = false;
    QSpinBox* jahr_ = nullptr;
    QDateEdit* datum_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* sichern_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* bemerkung_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace tavona::ekvo
