#pragma once
// Our report templates: a small, hand-editable JSON text (UTF-8) that gives
// the sheet, the texts of every page head and foot with "{Name}" placeholders
// for variables and "{Seite}"/"{Seiten}" for page numbers, and the tables:
// their columns bound to fields, widths in 0.1 mm, alignment, font height,
// a header row repeated on every page and the number of column blocks side
// by side. The README's section "Berichtsvorlagen" shows the format.

#include "report/leinwand.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tavona::bericht {

struct Vorlagentext {
    int x = 0;
    int y = 0;
    std::string Text;
    int Hoehe = 35;
    int Stil = 0;
    Anker anker = Anker::unten_links;
};

struct Vorlagenspalte {
    std::string Titel;
    std::string Feld;
    int Breite = 300;
    Anker anker = Anker::unten_links;
};

struct Vorlagentabelle {
    std::string Name; // ":TT_Parameter"
    int x = 100;
    int oben = -300;   // top of the table on every page
    int unten = -2800; // nothing is printed below
    int Zeilenhoehe = 45;
    int Hoehe = 35;
    bool Kopfzeile = true;
    int Bloecke = 1;
    int Blockabstand = 100;
    std::vector<Vorlagenspalte> Spalten;
};

struct Berichtsvorlage {
    double Breite_mm = 210;
    double Hoehe_mm = 297;
    std::string Schrift = "Arial";
    std::vector<Vorlagentext> Kopf;
    std::vector<Vorlagentext> Fuss;
    std::vector<Vorlagentabelle> Tabellen;
};

// The template, or the message that names the file and the line of the fault.
std::variant<Berichtsvorlage, std::string> Vorlage_lesen(const std::filesystem::path& datei);
std::variant<Berichtsvorlage, std::string> Vorlage_aus_Text(const std::string& text,
                                                            const std::string& dateiname);

} // namespace tavona::bericht
