#pragma once
// The notebook page "Messwerte": the parameter list of the shown day, the
// value field, the key values of a text alias, the group box and the labels of
// the selected parameter. It forwards every click and key to `Tageseingabe`
// and draws what that holds.

#include "diary/tageseingabe.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavona::tagebuch {

class Messwerte_Seite : public QWidget {
    Q_OBJECT
public:
    Messwerte_Seite(Eingabeumgebung umgebung, QWidget* eltern = nullptr);

    Tageseingabe& eingabe() { return eingabe_; }

    // `Lies_und_aktualisiere_ListBox` and `Lies_und_Init`.
    void Lies_und_aktualisiere_ListBox();
    void Lies_und_Init();
    // After a plant was loaded: group box, "Selektive Anzeige", empty list.
    void Anlage_geladen();
    // Day navigation; each emits `Tag_gezeigt` with the day then shown.
    void Vorheriger_Tag();
    void Naechster_Tag();
    void Tag_waehlen(double datum);
    // The mode commands of the "Modus" button and its menus.
    void Lesen1();
    // The rights fall back: no edit mode may stay open.
    void Bearbeitung_beenden();
    void Aendern1Click();
    void Neueingabe1Click();
    void Speichern();
    // "Schnelleingabe": the month grid of the shown day's month, modal; the
    // shown day is read again afterwards.
    void Schnelleingabe(const QString& anlagenname);
    // Colours from the settings ("Block1", "Block2", "FarbeP5").
    void Farben_setzen();

    QListWidget* Messnam() const { return messnam_; }
    QLineEdit* T_Messwert() const { return messwert_; }
    QListWidget* lb_Alias() const { return alias_; }
    QLabel* Panel_Date() const { return panelDate_; }
    QLabel* Panel_Modus() const { return panelModus_; }
    QLabel* Anlagenmarke() const { return anlagenmarke_; }
    QComboBox* CB_Gruppe() const { return gruppe_; }
    QCheckBox* Selektive_Anzeige() const { return selektiv_; }
    QTimer& Timer_Modus() { return timerModus_; }

signals:
    void Tag_gezeigt(double datum);
    // An edit mode began (true) or ended (false): the window locks or frees
    // the commands that must not run while values are entered.
    void Bearbeitung_geaendert(bool bearbeitung);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void bauen();
    void Liste_zeichnen();
    void Modus_zeigen();
    void Refresh_Anzeige();
    void Zeile_geklickt(int zeile);
    void Zeile_doppelt(int zeile);
    void Schluesselwerte_zeigen();
    void Schluessel_gewaehlt(int zeile);
    void Gruppe_gewaehlt(int position);
    void Selektiv_umschalten(bool an);
    void T_MesswertKeyPress();
    void Listenzeilen_merken();
    void Modus_nach();
    bool Listentaste(int taste);

    Eingabeumgebung u_;
    Tageseingabe eingabe_;
    QTimer timerModus_;
    bool bearbeitung_gemeldet_ = false;

    QLabel* panelDate_ = nullptr;
    QLabel* panelModus_ = nullptr;
    QLabel* anlagenmarke_ = nullptr;
    QComboBox* gruppe_ = nullptr;
    QLabel* labelGruppe_ = nullptr;
    QLabel* labelWert_ = nullptr;
    QLabel* labelName_ = nullptr;
    QComboBox* xOption_ = nullptr;
    QCheckBox* selektiv_ = nullptr;
    QListWidget* messnam_ = nullptr;
    QLineEdit* messwert_ = nullptr;
    QListWidget* alias_ = nullptr;
    QPushButton* bemerkung_ = nullptr;
};

} // namespace tavona::tagebuch
