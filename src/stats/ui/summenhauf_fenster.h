#pragma once
// `TFo_Summenhauf`, "Summenhäufigkeit": the cumulative frequency of the
// multi-graph's series -- an overview row per series and the intervals of the
// series chosen in the list -- printed through the report engine and written
// as spreadsheet.
//
//   TFo_Summenhauf fenster({sitzung, dialoge, tavona_ini}, bericht, this);
//   fenster.exec();

#include "stats/summenhaeufigkeit_bericht.h"

#include <QDialog>

#include <filesystem>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
struct Sitzung;
} // namespace tavona

namespace tavona::statistik {

struct Summenhauf_Umgebung {
    Sitzung& sitzung;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
};

class TFo_Summenhauf : public QDialog {
    Q_OBJECT
public:
    TFo_Summenhauf(Summenhauf_Umgebung u, Summenbericht bericht, QWidget* eltern = nullptr);

    QTableWidget* SG_Uebersicht() const { return uebersicht_; }
    QListWidget* LB_Parameter() const { return parameter_; }
    QTableWidget* SG_Stufen() const { return stufen_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_Designer() const { return designer_; }
    QPushButton* Bt_Export() const { return export_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    const Summenbericht& Bericht() const { return bericht_; }

    // " Drucken": options dialog, then the preview of the template report.
    void DruckenClick();
    void DesignerClick();
    // "MS-Excel Export"; `ziel` replaces the save dialog (tests). The .xlsx
    // workbook is written beside the .xls file.
    void ExportClick(const std::filesystem::path& ziel = {});

private:
    void Uebersicht_fuellen();
    void Stufen_fuellen(int reihe);
    std::filesystem::path Vorlage() const;

    Summenhauf_Umgebung u_;
    Summenbericht bericht_;
    QTableWidget* uebersicht_ = nullptr;
    QListWidget* parameter_ = nullptr;
    QTableWidget* stufen_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* designer_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* zurueck_ = nullptr;
};

} // namespace tavona::statistik
