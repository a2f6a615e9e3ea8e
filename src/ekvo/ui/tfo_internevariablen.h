#pragma once
// `TFo_InterneVariablen`, " Interne Variable": names, units, indices and
// decimals of the 100 internal variables, kept server-wide. Unticking
// "Bearbeiten" checks the indices, saves the list and sends it.

#include "exchange/tabelle.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QTableWidget;

namespace tavona {
class Dialoge;
class IniDatei;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::ekvo {

class TFo_InterneVariablen : public QDialog {
    Q_OBJECT
public:
    // `neu_geladen` runs after a saved list, so other windows read it again.
    TFo_InterneVariablen(Server& server, Sitzung& sitzung, Dialoge& dialoge,
                         const IniDatei& server_ini, std::function<void()> neu_geladen = {},
                         QWidget* eltern = nullptr);

    QTableWidget* Gitter() const { return gitter_; }
    QCheckBox* CB_Bearbeiten() const { return bearbeiten_; }
    QCheckBox* CB_Initialisieren() const { return initialisieren_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Laden();
    void BearbeitenClick(bool an);
    bool Uebernehmen();
    austausch::Tabelle Tabelle() const;
    void Zeigen(const austausch::Tabelle& t);

    Server& server_;
    Sitzung& sitzung_;
    Dialoge& dialoge_;
    std::string datei_;
    std::function<void()> neu_geladen_;
    bool gezeigt_ = false;
    QTableWidget* gitter_ = nullptr;
    QCheckBox* bearbeiten_ = nullptr;
    QCheckBox* initialisieren_ = nullptr;
};

} // namespace tavona::ekvo
