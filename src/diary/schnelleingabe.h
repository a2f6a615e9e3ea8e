#pragma once
// The quick-entry month grid without its widgets: one month of the current
// plant, parameters down and days across, read day by day with "DR" and
// written back day by day with "DZ", the formulas of each day computed before
// it is sent. Values are taken as typed: no entry or warning limits here.
//
// Cells hold text as the window shows and the user types it. A cell the user
// left as it was shown is written back as the value the server sent, never
// re-read from its two-decimal text, so that quick entry of one value does
// not round every other value of the month.

#include "core/tagessatz.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona {
class Dialoge;
class Protokoll;
class Rechtetabelle;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::katalog {
class Katalog;
}

namespace tavona::tagebuch {

struct Schnelleingabe_Umgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Protokoll& protokoll;
    const katalog::Katalog& katalog;
};

// The menu command "Schnelleingabe" up to the window: the log-on dialog when
// nobody is logged on, the right, and the two notices unless "Selektive
// Anzeige" is on. False when the window must not open.
bool Schnelleingabe_freigeben(const Rechtetabelle& rechte, const Sitzung& sitzung, Dialoge& dialoge,
                              const std::function<void()>& Anmeldedialog, bool selektive_Anzeige);

// A value as a cell shows it: empty for the missing value, else two decimals
// with the given separator (nine significant digits at most, exponent form
// beyond); "0" for what is no number.
std::string Zelltext(double wert, char trenner);
// A typed cell: "", "x" and "X" are the missing value; "12,5" and "12.5" are
// the same number whatever the locale. Nothing for anything else.
std::optional<double> Zelle_lesen(std::string_view text);

class Schnelleingabe {
public:
    enum class Schreibergebnis {
        gespeichert,
        nicht_gewollt, // the user answered "Nein"
        Eingabefehler, // a cell is no number: nothing of the month was sent
        keine_Tage,    // the table has no day column
        Sendefehler,   // the server did not take a day: the days before it are stored
    };
    enum class Wechsel { bleibt, gewechselt, schliessen };

    // Opens on the month of the shown day; nothing is read yet.
    explicit Schnelleingabe(Schnelleingabe_Umgebung umgebung);

    int Monat() const { return monat_; }
    int Jahr() const { return jahr_; }
    // Month name + " " + year, the label above the table.
    std::string Monatstext() const;
    // The `Parameterindex` of each row: the display list without computed
    // parameters and without indices the catalogue lacks.
    const std::vector<int>& Parameter() const { return parameter_; }
    // Day columns, one per day read; column d (1-based) holds day d, or of a
    // diary that begins in this month, the d-th day from its beginning.
    int Tage() const { return int(spalten_.size()); }
    // The day number of the record of column d, the column heading.
    int Tagnummer(int d) const;
    // A locked day is shown but takes no input and is not written back.
    bool gesperrt(int d) const;
    const std::string& Zelle(int zeile, int d) const;
    // A cell edit; false (and nothing changed) on a locked day.
    bool Zelle_aendern(int zeile, int d, std::string text);
    bool ungesichert() const { return ungesichert_; }
    bool Eingabefehler() const { return eingabefehler_; }

    // `Monat_Lesen`: the days of the month up to the plant's last data date.
    // True on a network error; a broken date sequence
    // ends the reading after the last good day without an error.
    bool Monat_Lesen();
    // `Monat_Schreiben` after the question "Daten vom Monat ... speichern ?".
    Schreibergebnis Monat_Schreiben();
    // The button "Speichern": the unsaved flag clears only when the month was stored.
    Schreibergebnis Speichern();
    // "Vorheriger Monat" / "Nächster Monat".
    Wechsel Vorheriger_Monat() { return Monat_wechseln(-1); }
    Wechsel Naechster_Monat() { return Monat_wechseln(+1); }
    // The window is asked to close ("Zurück" or the frame): asks about unsaved
    // changes and faulty input. False keeps the window open.
    bool Schliessen();

private:
    struct Spalte {
        std::vector<std::string> text;    // as shown or typed
        std::vector<std::string> gelesen; // as shown after reading
    };

    bool Tag_lesen(int d);
    std::optional<std::vector<std::vector<double>>> Zellen_pruefen();
    std::optional<Tagessatz> Tag_vor_dem_Monat();
    bool Tage_senden(const std::vector<std::vector<double>>& werte);
    Wechsel Monat_wechseln(int schritt);
    bool Aenderungen_sichern_gescheitert();
    double Datum_von(int d) const;

    Schnelleingabe_Umgebung u_;
    int monat_ = 1;
    int jahr_ = 0;
    // The month's first day in the diary: 1, or the diary's first day when
    // the diary begins in this month. Column d holds day erster_ + d - 1.
    int erster_ = 1;
    std::vector<int> parameter_;
    std::array<Tagessatz, 31> puffer_;
    std::vector<Spalte> spalten_;
    bool ungesichert_ = false;
    bool eingabefehler_ = false;
};

} // namespace tavona::tagebuch
