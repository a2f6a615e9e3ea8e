#pragma once
// The commands of tavona-cli, one function each. A command reads its own
// options from `args`, works through the workstation and returns the exit
// status; failures throw `Befehlsfehler` or `Aufruffehler`.

#include "cli/arbeitsplatz.h"

#include <string>
#include <vector>

namespace tavona::cli {

using Befehl = int (*)(Arbeitsplatz& platz, const std::vector<std::string>& args);

struct Befehlseintrag {
    const char* Name;
    Befehl Ausfuehren;
    const char* Aufruf;  // the usage line
    bool Seiten = false; // draws pages (fonts without a display)
};

// "export": diary values of a period as CSV, XLS or XLSX file.
int Export(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "tagesprotokoll": the drawn daily protocol of one day as PDF file.
int Tagesprotokoll(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "monat-auswerten": the monthly evaluation as text or JSON, stored on request.
int Monat_auswerten(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "monatsbericht": the monthly report of one month as PDF file.
int Monatsbericht(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "jahresbericht": the annual report of one year as JSON, PDF or workbook.
int Jahresbericht(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "bemerkungen": the remarks of a month or the overview of a year as text or PDF file.
int Bemerkungen(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "statistik": the period statistics as text or JSON.
int Statistik(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "summenhaeufigkeit": the cumulative frequency tables of a period.
int Summenhaeufigkeit(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "grafik": the multi-graph or the annual value graph as PNG or PDF file.
int Grafik(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "leistungsvergleich": the performance comparison of 1..12 months as JSON or PDF file.
int Leistungsvergleich(Arbeitsplatz& platz, const std::vector<std::string>& args);

// "eigenueberwachung": a month of the self-monitoring table filled through
// the bindings, printed or stored.
int Eigenueberwachung(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "ekvo": the self-monitoring report of one year as JSON, text, XLS or XLSX.
int EKVO(Arbeitsplatz& platz, const std::vector<std::string>& args);
// "dabay": the DaBay provision of one year written into a folder.
int DaBay(Arbeitsplatz& platz, const std::vector<std::string>& args);

inline constexpr Befehlseintrag kBefehle[] = {
    {"export", Export,
     "export --anlage N --von TT.MM.JJJJ --bis TT.MM.JJJJ --format csv|xls|xlsx\n"
     "         [--parameter 2,5,7 | --auswahl NAME] [--datum] [--namen]\n"
     "         [--fehlend leer|null|-999] --ziel DATEI"},
    {"tagesprotokoll", Tagesprotokoll, "tagesprotokoll --anlage N --datum TT.MM.JJJJ --pdf DATEI",
     true},
    {"monat-auswerten", Monat_auswerten,
     "monat-auswerten --anlage N --monat M --jahr J [--json]\n"
     "         [--speichern --benutzer NAME [--passwort -|PW]]\n"
     "  monat-auswerten --anlage N --jahr J --alle --speichern --benutzer NAME [--passwort -|PW]"},
    {"monatsbericht", Monatsbericht,
     "monatsbericht --anlage N --monat M --jahr J --pdf DATEI\n"
     "         [--form einzelwerte|tabellarisch|kurz]\n"
     "         [--speichern --benutzer NAME [--passwort -|PW]]",
     true},
    {"jahresbericht", Jahresbericht,
     "jahresbericht --anlage N --jahr J [--gleitendes-minimum]\n"
     "         (--json | --pdf DATEI [--form monatswerte|tabellarisch|kurz] | --xlsx DATEI)\n"
     "         [--speichern --benutzer NAME [--passwort -|PW]]",
     true},
    {"bemerkungen", Bemerkungen,
     "bemerkungen --anlage N --jahr J [--monat M] (--text | --pdf DATEI)", true},
    {"statistik", Statistik,
     "statistik --anlage N --von TT.MM.JJJJ --bis TT.MM.JJJJ\n"
     "         (--parameter 2,5,7 | --auswahl NAME) [--json]"},
    {"summenhaeufigkeit", Summenhaeufigkeit,
     "summenhaeufigkeit --anlage N --von TT.MM.JJJJ --bis TT.MM.JJJJ --parameter 2,5,7\n"
     "         [--intervalle 5..30] [--grenze 1..100] [--json]"},
    {"grafik", Grafik,
     "grafik --anlage N (--monat M --jahr J | --jahr J) --parameter 2,5\n"
     "         [--art multi|einzel] (--png DATEI | --pdf DATEI)",
     true},
    {"leistungsvergleich", Leistungsvergleich,
     "leistungsvergleich --anlage N --von MM.JJJJ --bis MM.JJJJ (--json | --pdf DATEI)\n"
     "         [--bsb-umrechnen] [--p-umrechnen]",
     true},
    {"eigenueberwachung", Eigenueberwachung,
     "eigenueberwachung --anlage N --jahr J --monat M [--ueberschreiben]\n"
     "         [--speichern --benutzer NAME [--passwort -|PW]]"},
    {"ekvo", EKVO, "ekvo --anlage N --jahr J (--json | --txt DATEI | --xlsx DATEI | --xls DATEI)"},
    {"dabay", DaBay, "dabay --anlage N --jahr J --ziel ORDNER"},
};

} // namespace tavona::cli
