#pragma once
// The design mode of the report engine: a template in a text editor on the
// left and the page it lays out on the right, laid out again shortly after
// every edit. A fault is shown with the file and the line while the last
// good page stays; "Speichern" writes the template into the program folder,
// where it wins over the one that ships.
//
//   TFo_Vorlagendesigner d(dialoge, quelle, ziel, [&](Berichtsjob& job) { ... }, titel, this);
//   d.exec();

#include "report/berichtsjob.h"
#include "report/qt/messleinwand.h"

#include <QDialog>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavona {
class Dialoge;
}

namespace tavona::bericht {

class Seitenansicht;
struct Formularumgebung;

class TFo_Vorlagendesigner : public QDialog {
    Q_OBJECT
public:
    // Defines, prints and fills a job that has the template set: the sample run.
    using Probelauf = std::function<void(Berichtsjob&)>;

    // `quelle`: the template shown; `ziel`: where "Speichern" writes it.
    TFo_Vorlagendesigner(Dialoge& dialoge, const std::filesystem::path& quelle,
                         std::filesystem::path ziel, Probelauf probelauf, const QString& titel,
                         QWidget* eltern = nullptr);

    QPlainTextEdit* Editor() const { return editor_; }
    QLabel* Fehleranzeige() const { return fehler_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    Seitenansicht* Ansicht() const { return ansicht_; }
    // The page shown: the last template without a fault.
    const Berichtsjob& Job() const { return *job_; }

    // Writes the template when it has no fault; else shows the fault. False
    // when nothing was written.
    bool Speichern();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void bauen();
    void oeffnen(const std::filesystem::path& quelle);
    // The template of the editor, or its fault.
    std::variant<Berichtsvorlage, std::string> lesen() const;
    void neu_auslegen();

    Dialoge& dialoge_;
    std::filesystem::path ziel_;
    Probelauf probelauf_;
    Messleinwand mass_;
    std::unique_ptr<Berichtsjob> job_;
    QTimer verzoegerung_;
    QPlainTextEdit* editor_ = nullptr;
    QLabel* fehler_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QWidget* seite_ = nullptr;
    Seitenansicht* ansicht_ = nullptr;
};

// "Vorlage (2-spaltig) bearbeiten": the blank-form template in the design
// mode, shown with the plant's groups and parameters from the shown day.
void Vordruckvorlage_bearbeiten(const Formularumgebung& u, QWidget* eltern);

} // namespace tavona::bericht
