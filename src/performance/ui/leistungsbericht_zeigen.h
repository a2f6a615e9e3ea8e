#pragma once
// The performance comparison's report through the report engine: the
// template designer when "Formular einrichten" is checked; otherwise the
// template TAVONA.INI names (with "LL_Designer" the user picks it), the
// printer options, and the preview that prints and saves PDF files.

#include <string>

class QWidget;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
struct Sitzung;
} // namespace tavona

namespace tavona::leistung {

struct Leistungsberichtinhalt;
struct Zeitraum;

struct Leistungsberichtlauf {
    Sitzung& sitzung;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
    const Leistungsberichtinhalt& inhalt;
    const Zeitraum& zeitraum;
    bool einrichten = false;
};

// "Leistungsvergleich_2025_01_2025_12.pdf"; one month: "Leistungsvergleich_2025_03.pdf".
std::string Leistungsbericht_Pdf_Name(const Zeitraum& z);

void Leistungsbericht_zeigen(const Leistungsberichtlauf& lauf, QWidget* eltern);

} // namespace tavona::leistung
