#pragma once
// Our report engine: one job lays out variables and table rows with a
// template into pages, which are then shown, printed or written to PDF.
// The run is the usual one: define variables and fields with sample values
// (phase 1), choose the template, start printing, define the real values
// (phase 2), then per table row the fields and `Zeile`; a row that does not
// fit answers `kSeiteVoll`, `Seite` starts the next page and the same row is
// printed again.

#include "report/aufzeichnung.h"
#include "report/berichtsvorlage.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavona::bericht {

inline constexpr int kSeiteVoll = -998;
inline constexpr int kUngueltigerName = -1;
inline constexpr int kKeineTabelle = -2;

struct Berichtsseite {
    std::vector<Gezeichneter_Text> Texte;
    std::vector<std::array<int, 4>> Linien;
};

class Berichtsjob {
public:
    // `mass` measures texts for the column widths (the canvas the pages go to).
    explicit Berichtsjob(const Leinwand& mass) : mass_(mass) {}

    // Starts a definition phase: every variable and field is declared anew.
    void Definition_beginnen();
    // 0, or `kUngueltigerName` for an empty name or one with braces.
    int Variable(const std::string& name, const std::string& text);
    int Feld(const std::string& name, const std::string& text);
    const std::map<std::string, std::string>& Variablen() const { return variablen_; }
    const std::map<std::string, std::string>& Felder() const { return felder_; }

    void Vorlage_setzen(Berichtsvorlage vorlage);
    const Berichtsvorlage& Vorlage() const { return vorlage_; }

    // Begins the first page, or after rows (a full page, the next copy) the
    // next one; the head texts take the variables of this moment.
    int Seite();
    // Only enabled tables take rows; the name begins with ":".
    void Tabelle_aktivieren(const std::string& name, bool an);
    // One row of the enabled table from the current fields: 0, `kSeiteVoll`
    // or `kKeineTabelle`. A row higher than a whole page is cut at its foot.
    int Zeile();
    // `Zeile` with the page-full handling of every run: on a full page the
    // next page begins and the same row is printed there.
    int Zeile_drucken();

    int Seitenzahl() const { return int(seiten_.size()); }
    const std::vector<Berichtsseite>& Seiten() const { return seiten_; }
    // All pages, each after the first on a new page of the canvas; "{Seiten}"
    // becomes the page count.
    void Ausgeben(Leinwand& leinwand) const;
    void Seite_ausgeben(Leinwand& leinwand, int seite) const;

private:
    std::string einsetzen(const std::string& text) const;
    const Vorlagentabelle* aktive_Tabelle() const;
    void Seite_beginnen();
    void Kopfzeile(const Vorlagentabelle& t);
    bool Tabelle_ansetzen(const Vorlagentabelle& t);
    std::vector<std::vector<std::string>> Zellen(const Vorlagentabelle& t) const;
    std::vector<std::string> umbrechen(const std::string& text, int breite,
                                       const Schrift& schrift) const;
    int Blockbreite(const Vorlagentabelle& t) const;
    void Zeile_zeichnen(const Vorlagentabelle& t, const std::vector<std::vector<std::string>>& z,
                        std::size_t zeilen, bool fett);

    const Leinwand& mass_;
    Berichtsvorlage vorlage_;
    std::map<std::string, std::string> variablen_;
    std::map<std::string, std::string> felder_;
    std::map<std::string, bool> aktiv_;
    std::vector<Berichtsseite> seiten_;
    // The table whose title row stands on the current page, and where the
    // enabled table continues.
    const Vorlagentabelle* tabelle_ = nullptr;
    int y_ = 0;
    int block_ = 0;
    bool zeilen_im_Block_ = false;
    bool zeilen_auf_Seite_ = false;
};

// The field and variable adapters of the report runs. Each shows its own name,
// the field name and the engine's code when the engine refuses.
using Fehlermeldung = std::function<void(const std::string&)>;
int DefineTextFields(Berichtsjob& job, const std::string& name, const std::string& text,
                     const Fehlermeldung& melden);
// The number as text with the workstation's decimal separator.
int DefineRealFields(Berichtsjob& job, const std::string& name, double wert, char trenner,
                     const Fehlermeldung& melden);
int DefineIntegerVars(Berichtsjob& job, const std::string& name, long long wert,
                      const Fehlermeldung& melden);
// "J" or "N".
int DefineBoolVars(Berichtsjob& job, const std::string& name, bool wert,
                   const Fehlermeldung& melden);

} // namespace tavona::bericht
