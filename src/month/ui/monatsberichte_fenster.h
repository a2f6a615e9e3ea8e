#pragma once
// `TFo_Monatsberichte`, " Monatsberichte erstellen": the short monthly report
// through the report engine ("kurz", runs by itself for the month of the
// report dialog) and the table report ("tabellarisch"): the internal
// variables of the months of a year, created one month at a time or for
// the whole year, with the table, the text summary and the day values as files.

#include "exchange/tabelle.h"
#include "month/einstellungen_berichtslauf.h"
#include "month/monat_erstellen.h"
#include "month/variablenliste.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextEdit;

namespace tavona {
class IniDatei;
}

namespace tavona::monat {

enum class Monatsberichtsart { kurz, tabellarisch };

struct Monatsberichtekontext {
    // Server, boxes, plant, the choice window of the decisive dry-weather day.
    Auswertungsumgebung& auswertung;
    // The settings of the report dialog; its year and month preset the window.
    Berichtslauf lauf;
    const IniDatei& server_ini;
    // Logs on when nobody is logged on and checks "Monatsprotokoll speichern".
    std::function<bool()> darf_speichern = [] { return false; };
    Monatsberichtsart art = Monatsberichtsart::tabellarisch;
    // Without asking: whether saving could be allowed (see `Monatserstellung`).
    std::function<bool()> kann_speichern = [] { return true; };
};

class TFo_Monatsberichte : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Monatsberichte(Monatsberichtekontext kontext, QWidget* eltern = nullptr);

    QSpinBox* SE_Jahr() const { return jahr_; }
    QListWidget* LB_Monat() const { return monat_; }
    QCheckBox* CB_AlleMonate() const { return alle_; }
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Tabelle() const { return tabelle_speichern_; }
    QPushButton* Bt_TabelleLesen() const { return tabelle_lesen_; }
    QPushButton* Bt_TextSpeichern() const { return text_speichern_; }
    QPushButton* Bt_Details() const { return details_; }
    QTableWidget* Tabelle() const { return tabelle_; }
    QTextEdit* Textbereich() const { return text_; }
    QPlainTextEdit* Logbereich() const { return log_; }

    // "Monatsbericht erstellen".
    void ErstellenClick();
    // The file actions with the file already chosen.
    bool Tabelle_speichern(const QString& datei);
    bool Tabelle_lesen(const QString& datei);
    bool Text_speichern(const QString& datei);
    // "Details": the day values of the month created last on its own.
    void DetailsClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* Bedienung_bauen();
    int Monat() const;
    Monatserstellung Erstellung();
    bool Details_exportieren(int monat, int jahr, const Monatsauswertung& m, bool melden);
    void Vorlagenbericht(const Monatsauswertung& m, const InterneVariablen& werte);
    void Tabelle_zeigen();
    void Text_zeigen();
    std::string Exportverzeichnis() const;
    void TabelleClick();
    void TabelleLesenClick();
    void TextSpeichernClick();

    Monatsberichtekontext k_;
    Variablenliste variablen_;
    austausch::Tabelle daten_;
    std::vector<std::string> textzeilen_;
    std::optional<Erstellter_Monat> letzter_;
    int letzter_Monat_ = 0, letztes_Jahr_ = 0;
    bool gestartet_ = false;

    QSpinBox* jahr_ = nullptr;
    QListWidget* monat_ = nullptr;
    QCheckBox* alle_ = nullptr;
    QPushButton* erstellen_ = nullptr;
    QPushButton* tabelle_speichern_ = nullptr;
    QPushButton* tabelle_lesen_ = nullptr;
    QPushButton* text_speichern_ = nullptr;
    QPushButton* details_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    QTextEdit* text_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
};

} // namespace tavona::monat
