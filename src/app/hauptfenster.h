#pragma once
// `TForm1`, the main window: the left panel with the date navigation and the
// big buttons, the top bar with the plant box, the notebook with the day
// values, the settings files and the selection page, the menu, the timer that
// acts on server notifications, plant switching and the closing sequence.

#include "app/anwendung.h"
#include "app/einzelinstanz.h"
#include "catalogue/anlagenkatalog.h"
#include "core/anmeldung.h"
#include "core/netzwerk_einstellungen.h"
#include "core/rechte.h"
#include "month/einstellungen_berichtslauf.h"
#include "net/client/server_verbindung.h"
#include "year/jahresbericht.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QDate;
class QDateEdit;

namespace tavona {
class TFo_Meldungen;
class TPasswordDlg;
} // namespace tavona

namespace tavona::tagebuch {
class Messwerte_Seite;
}

namespace tavona::katalog {
class Auswahl_Seite;
struct Indexbearbeitung;
struct Katalogumgebung;
enum class Indexdialog;
} // namespace tavona::katalog

namespace tavona::monat {
struct Einstellungsbearbeitung;
}
namespace tavona::ekvo {
struct EKVO_Start;
}

namespace tavona::app {

class Info_Fenster;
class Neuigkeiten_Fenster;
class Systemparameter_Seite;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Anwendung& anwendung, TFo_Meldungen& meldungen, QWidget* eltern = nullptr);
    ~TForm1() override;

    // The start-up: marker, clean-up, settings, local server, first start,
    // connection, plant list, first plant, first day. False when the start was
    // abandoned (`Stoppstatus` > 0); the caller then ends the program.
    bool FormCreate();

    // Sends the plant settings file back to the server when it differs from
    // what the last plant load fetched; nobody logged on is asked to log on
    // first, as the server takes it only from a user with the right.
    void Limits_sichern();
    // The user picked plant `position` (0-based) in the plant box.
    void Anlage_wechseln(int position);
    // Loads the date window of the current plant ("DI").
    bool Aktualisiere_DATA();
    // Shows the day `datum`, kept inside the date window.
    void Tag_anzeigen(double datum);

    net::ServerVerbindung& verbindung() { return *verbindung_; }
    const katalog::Anlagenkatalog& katalog() const { return katalog_; }
    const Rechtetabelle& rechte() const { return rechte_; }
    TPasswordDlg& Passwortdialog() { return *passwortDlg_; }
    QComboBox* CB_Anlage() const { return cbAnlage_; }
    QTabWidget* Notebook() const { return notebook_; }
    tagebuch::Messwerte_Seite& Messwerte() const { return *messwerte_; }
    QListWidget* Messnam() const;
    QLabel* Panel_Date() const;
    QLabel* Label_Klaerwerk() const { return labelKlaerwerk_; }
    QPushButton* Bt_Berichte() const { return berichte_; }
    QPushButton* Bt_Grafiken() const { return grafiken_; }
    QProgressBar* BarNet() const { return barNet_; }
    katalog::Auswahl_Seite& Auswahl() const { return *auswahl_; }
    // 1.0, or screen width / 1024 on a screen smaller than 1024 x 768.
    double Bildschirmfaktor() const { return bildschirmfaktor_; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void oberflaeche_bauen();
    QWidget* linkes_Panel_bauen();
    QWidget* obere_Leiste_bauen();
    QProgressBar* BarNet_bauen(QWidget* panel);
    void farben_anwenden();
    void Laufleisten_zeigen(bool an);
    void menue_bauen();

    bool abbrechen_wenn_gestoppt(const char* zeile);
    bool Erster_Start_pruefen();
    void Arbeitsverzeichnis_pruefen();
    void Fenster_platzieren();
    void Init_Vars_2();
    bool Anlage_laden();
    // The local LIMITS.INI as it is now; nothing when there is none.
    std::optional<std::string> Limitsinhalt() const;
    void Starttag_zeigen();
    void Anlagen_eintragen();
    void FormShow();
    bool Exportverzeichnis_anlegen();
    void Interne_Variablen_laden();

    bool FormCloseQuery();
    void FormClose();

    void Timer1Timer();
    int Rechte_laden();
    void Anmeldedialog();
    bool Recht_anfordern(Recht recht);
    void Schnellstop_umschalten();
    void Tag_im_Fenster_halten();
    void Datum_eingegeben(const QDate& datum);
    void Messwerte_bauen();
    void Modusknopf_bauen(QPushButton* knopf);
    void Berichteknopf_bauen(QPushButton* knopf);
    void Grafikknopf_bauen(QPushButton* knopf);
    // The multi-graph, or the annual value graph ("Einzelwert-Grafik").
    void Grafik_oeffnen(bool multi);
    void Tagesprotokoll_zeigen();
    void Neues_Tagesprotokoll();
    void Bearbeitung_sperrt(bool bearbeitung);
    void Katalogzahlen_zeigen();
    katalog::Katalogumgebung Katalogumgebung_bauen();
    katalog::Indexbearbeitung Indexbearbeitung_bauen();
    // The plant settings and the monthly reports work on the current plant;
    // its number names the sub-plant.
    monat::Einstellungsbearbeitung Einstellungsbearbeitung_bauen();
    void Indizes_einstellen(katalog::Indexdialog art);
    // The self-monitoring reports of the current plant.
    ekvo::EKVO_Start EKVO_Start_bauen();
    // The network settings with the search for a server program.
    Netzwerkeinstellungen Netzwerkeinstellungen_bauen();
    void Info_zeigen();
    void Versionen_zeigen();

    Anwendung& a_;
    TFo_Meldungen& meldungen_;
    Instanzmarke marke_;
    std::unique_ptr<net::ServerVerbindung> verbindung_;
    Rechtetabelle rechte_;
    // LIMITS.INI as fetched or last sent: only a changed file goes back.
    std::optional<std::string> limits_abgeglichen_;
    Anmeldung anmeldung_;
    std::unique_ptr<TPasswordDlg> passwortDlg_;
    katalog::Anlagenkatalog katalog_;
    // The last monthly report run: its year is preselected next time.
    monat::Berichtslauf berichtslauf_;
    // The annual report dialog's choices, kept for the program run.
    jahr::Jahreseinstellungen jahreseinstellungen_;
    QTimer Timer1_;
    bool gezeigt_ = false;
    bool schliessen_erlaubt_ = false;
    double heute_ = 0;
    double bildschirmfaktor_ = 1.0;

    QComboBox* cbAnlage_ = nullptr;
    QLabel* labelKlaerwerk_ = nullptr;
    QLabel* labelAnlage_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    tagebuch::Messwerte_Seite* messwerte_ = nullptr;
    QDateEdit* kalender_ = nullptr;
    QPushButton* berichte_ = nullptr;
    QPushButton* grafiken_ = nullptr;
    QProgressBar* barNet_ = nullptr;
    QScrollArea* laufleisten_ = nullptr;
    Systemparameter_Seite* systemparameter_ = nullptr;
    katalog::Auswahl_Seite* auswahl_ = nullptr;
    Info_Fenster* info_ = nullptr;
    Neuigkeiten_Fenster* neuigkeiten_ = nullptr;
};

} // namespace tavona::app
