#pragma once
// The day view of the main window without its widgets: the shown day of the
// current plant as received from the server, the working copy the operator
// changes, the modes "Nur Lesen", "Ändern" and "Neueingabe", the entry of one
// value with its limits, the recalculation of the formulas, saving with "DW",
// moving between days and the edit time-out. The page that shows it only
// forwards clicks and keys and draws what this class holds.

#include "core/tagessatz.h"
#include "formula/formel_berechnen.h"

#include <functional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
class Rechtetabelle;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::tagebuch {

enum class Modus { Lesen, Aendern, Neueingabe };

struct Eingabeumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Protokoll& protokoll;
    Einstellungsdatei& tavona_ini;
    Einstellungsdatei& limits_ini;
    katalog::Anlagenkatalog& katalog;
    const Rechtetabelle& rechte;
    // Opens the log-on dialog (modal).
    std::function<void()> Anmeldedialog;
    // "Systemwarnungen ausgeben" is ticked.
    std::function<bool()> Warnungen;
};

// One row of the parameter list.
struct Listenzeile {
    int index = 0;
    std::string text;
};

// What the page does after an entry in the value field.
struct Eingabefolge {
    enum Art {
        nichts,       // the entry ended without a change of the row
        Liste,        // "Ändern": the row stays selected, the list gets the focus
        Zeile_zeigen, // show `zeile` as a double click does (value field focused, text selected)
    };
    Art art = nichts;
    int zeile = 0;
};

class Tageseingabe {
public:
    explicit Tageseingabe(Eingabeumgebung umgebung);

    // The state the page draws.
    Modus modus() const { return modus_; }
    bool Bearbeitung() const { return modus_ != Modus::Lesen; }
    bool geaendert() const { return geaendert_; }
    bool gesperrt() const { return gesperrt_; }
    bool geladen() const { return geladen_; }
    // "Modus : GESPERRT" for a locked day, else the caption of the mode.
    std::string Moduskaption() const;
    // The marker beside the mode caption: "P" for a pump station, "xA" for
    // a plant without effluent values, else none.
    std::string Anlagenmarke() const;
    const Tagessatz& Aktsatz() const { return aktsatz_; }
    const Tagessatz& Vortag() const { return vortag_; }
    // The record's own date; 0 while no day is loaded.
    double Satzdatum() const { return satzdatum_; }
    const std::vector<Listenzeile>& Zeilen() const { return zeilen_; }
    // Selected row (0-based), its `Parameterindex` and group.
    int aktuelle_Zeile() const { return zeile_; }
    int AktInd() const;
    int aktuelle_Gruppe() const;

    // `Lies_und_aktualisiere_ListBox`: "HR" and "DR" for the shown day, the
    // formulas in an edit mode, the rows. False when the day did not come.
    bool Lies_und_aktualisiere();
    // `Display_New`: the rows again from the working copy, formulas included.
    void Display_New();
    // Forgets the shown day, e.g. when the plant changes.
    void leeren();
    // A new catalogue was loaded: its own display list, read-only mode.
    void Anlage_geladen();
    // "Selektive Anzeige": the list of the plant's selection file replaces the
    // display list, and the saved list comes back. False when switching on
    // found no parameter in the file (the normal list stays).
    bool Selektive_Anzeige(bool an);

    // `Refresh_Anzeige` for a row the user selected; resets the edit time.
    void Zeile_waehlen(int zeile);
    // The row of the first parameter of `gruppe`, or -1.
    int erste_Zeile_der_Gruppe(int gruppe) const;
    // The text for the value field: the number, or in an edit mode the
    // formula of a computed parameter.
    std::string Feldtext() const;
    // The key values "0=..", "1=.." of a parameter with text alias (at most 11), else none.
    std::vector<std::string> Schluesselwerte() const;

    // Day navigation inside the date window. Each asks first about unsaved
    // changes; false when the day stays (a save that failed keeps it).
    bool Vorheriger_Tag();
    bool Naechster_Tag();
    bool Tag_waehlen(double datum);

    // The modes. `Aendern` and `Neueingabe` open the log-on dialog when
    // nobody is logged on and need the right "Messwerte eingeben".
    bool Lesen();
    bool Aendern();
    bool Neueingabe();
    // "Speichern": asks, then saves the changes.
    void Speichern();
    // The user loses the right to edit (log-off, a new log-on, a refused
    // one): pending changes are offered for saving while the right still
    // holds, then read mode follows whatever the answer or the save did.
    void Bearbeitung_beenden();
    // The question before the day, the mode or the plant changes and before
    // the window closes. False when a save was wanted and failed.
    bool Aenderungen_abfragen();

    // `T_MesswertKeyPress` with Enter: the text of the value field for the selected row.
    Eingabefolge Eingabe(const std::string& text);

    // `Timer_Modus`: one minute passed; after "Ändern_Timeout" minutes
    // without activity the mode returns to read only, saving without a question.
    void Minute_vergangen();
    // Every click, key and entry of the user.
    void Aktivitaet() { minuten_ = 0; }

private:
    bool Tag_senden();
    bool Modus_betreten(Modus modus);
    void Formeln_rechnen();
    void Zeilen_bauen();
    int naechste_Zeile(int zeile, bool berechnete_ueberspringen) const;
    bool berechnet(int index) const;
    formel::Formelmeldungen Formelmeldungen() const;
    Eingabefolge Wert_eingeben(const std::string& text);
    Eingabefolge Berechneten_Wert_eingeben();
    Eingabefolge Wert_uebernehmen(double wert, bool loeschen);

    Eingabeumgebung u_;
    Modus modus_ = Modus::Lesen;
    bool geaendert_ = false;
    bool gesperrt_ = false;
    bool geladen_ = false;
    bool automatisch_ = false;
    int minuten_ = 0;
    Tagessatz aktsatz_;
    Tagessatz vortag_;
    double satzdatum_ = 0.0;
    std::vector<Listenzeile> zeilen_;
    int zeile_ = 0;
    bool selektiv_ = false;
    std::vector<int> normale_Anzeigeliste_;
};

} // namespace tavona::tagebuch
