#pragma once
// `TFo_Formate`, " Berichtsformate einstellen": the format settings of the
// drawn reports, one report at a time. Reached from "Berichte" /
// "Schriftart && Größe".

#include "report/berichtsformat.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavona {
class Dialoge;
class IniDatei;
} // namespace tavona

namespace tavona::bericht {

class TFo_Formate : public QDialog {
    Q_OBJECT
public:
    TFo_Formate(IniDatei& tavona_ini, Dialoge& dialoge, QWidget* eltern = nullptr);

    QButtonGroup* Auswahl() const { return auswahl_; }
    QPushButton* Bt_Uebernehmen() const { return uebernehmen_; }
    QLineEdit* Skalierung() const { return skalierung_; }
    // Schriftgroesse, Schriftgroesse2, Bildspalten, Bildzeilen, Druckgroesse,
    // Druckspalten, Druckzeilen.
    QSpinBox* Feld(int nr) const { return felder_[std::size_t(nr)]; }

    // What the controls show now.
    Berichtsformat Eingestellt() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void waehlen(int art);
    void Uebernehmen();

    IniDatei& ini_;
    Dialoge& dialoge_;
    QButtonGroup* auswahl_ = nullptr;
    std::array<QSpinBox*, 7> felder_{};
    QLineEdit* skalierung_ = nullptr;
    QPushButton* uebernehmen_ = nullptr;
};

} // namespace tavona::bericht
