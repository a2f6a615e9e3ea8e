#pragma once
// `TFo_Leistung_2018`, "Leistungsvergleich vorbereiten": the period of one
// to twelve months, the sampling types of the effluent parameters, the
// performance limits, the stage ranges printed and the inflow measurements
// used. " Ansicht" gathers the stored months of the period and shows the
// report through the report engine; with "Formular einrichten" the template
// designer opens instead. The window only collects and shows: every figure
// comes from the performance comparison of the core.

#include "performance/leistung_erstellen.h"
#include "performance/leistungsvorgaben.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace tavona {
class Einstellungsdatei;
class IniDatei;
} // namespace tavona
namespace tavona::katalog {
struct Anlagenkatalog;
}
namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::leistung {

struct Leistungskontext {
    // Server, boxes, log, TAVONA.INI and the shown day.
    monat::Monatsumgebung& u;
    // The plant's LIMITS.INI: limits, stage texts, choices of the measurements.
    Einstellungsdatei& limits_ini;
    const IniDatei& server_ini;
    // Index roles and measurement bases of the plant; never changed here, so
    // a choice made for this report does not reach later monthly evaluations.
    const katalog::Anlagenkatalog& anlage;
};

class TFo_Leistung_2018 : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Leistung_2018(Leistungskontext kontext, QWidget* eltern = nullptr);

    QComboBox* cb_Start() const { return start_; }
    QComboBox* cb_Ende() const { return ende_; }
    QSpinBox* sp_Jahr1() const { return jahr1_; }
    QSpinBox* sp_Jahr2() const { return jahr2_; }
    QCheckBox* cbDesign() const { return design_; }
    QPushButton* bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    QTabWidget* Seiten() const { return seiten_; }
    // The sampling types rg1..rg6 and rg10 in the order BSB .. N-ges.
    QButtonGroup* Probenart(int parameter) const { return proben_[std::size_t(parameter)]; }
    QButtonGroup* rg7() const { return rg7_; }
    QButtonGroup* rg8() const { return rg8_; }
    QButtonGroup* rg9() const { return rg9_; }
    QLineEdit* LeiGr(int n) const { return grenzen_[std::size_t(n - 1)]; }
    QTableWidget* Gr_Sauer() const { return sauer_; }
    QTableWidget* Gr_Naehr() const { return naehr_; }
    QTableWidget* grZulauf() const { return zulauf_; }
    QCheckBox* cbN() const { return cbN_; }
    QLabel* lb_NoBio() const { return noBio_; }
    QLabel* Hinweis() const { return hinweis_; }

    // The opening: the settings read, the choice rules applied and their
    // messages shown. Runs once, just after the window first shows.
    void FormShow();
    bool geoeffnet() const { return geoeffnet_; }
    // The choices as the controls show them now.
    Leistungsoptionen Optionen() const;
    Zeitraum Zeitraum_gewaehlt() const;

    // A new start month: its month text fetched and shown, the end month set to it.
    void cb_StartChange();
    // " Ansicht".
    void ErstellenClick();
    // The last run that reached its report; nothing after a failed one.
    const std::optional<Erstellung>& Ergebnis() const { return ergebnis_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* Zeitraum_bauen();
    QWidget* Proben_bauen();
    QWidget* Grenzwerte_bauen();
    QWidget* Stufen_bauen(QTableWidget* gitter, const char* titel);
    QWidget* Messungen_bauen();
    void Vorgaben_zeigen(const Vorgabenstand& v);
    void Stufen_zeigen(const Leistungsoptionen& o);
    void Grenze_geaendert(int n);
    void Monatstext_zeigen(const Textzellen& zellen);
    void Bericht_zeigen(const Erstellung& e, const Zeitraum& z, const Leistungsoptionen& o);

    Leistungskontext k_;
    int messbasis4_ = 0;
    bool geoeffnet_ = false;
    std::optional<Erstellung> ergebnis_;

    QComboBox* start_ = nullptr;
    QComboBox* ende_ = nullptr;
    QSpinBox* jahr1_ = nullptr;
    QSpinBox* jahr2_ = nullptr;
    QCheckBox* design_ = nullptr;
    QPushButton* erstellen_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QTabWidget* seiten_ = nullptr;
    std::array<QButtonGroup*, 7> proben_{};
    QButtonGroup* rg7_ = nullptr;
    QButtonGroup* rg8_ = nullptr;
    QButtonGroup* rg9_ = nullptr;
    std::array<QLineEdit*, 4> grenzen_{};
    QTableWidget* sauer_ = nullptr;
    QTableWidget* naehr_ = nullptr;
    QTableWidget* zulauf_ = nullptr;
    QCheckBox* cbN_ = nullptr;
    QLabel* noBio_ = nullptr;
    QLabel* hinweis_ = nullptr;
};

} // namespace tavona::leistung
