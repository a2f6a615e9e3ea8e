#pragma once
// A template report from a report window: the template designer when the
// run asks for it, otherwise the template TAVONA.INI names (with the ask
// flag "LL_Abfrage" the user picks it and the print options first), the job
// defined by the report and shown in the preview, which prints and saves PDF.
//
//   bericht::Vorlagenbericht_zeigen({sitzung, dialoge, tavona_ini, name, titel, designer,
//       [&](bericht::Berichtsjob& job) { Monatsbericht_kurz(job, inhalt, melden); },
//       pdf_vorschlag}, this);

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
struct Sitzung;
} // namespace tavona

namespace tavona::bericht {

class Berichtsjob;

struct Vorlagenlauf {
    Sitzung& sitzung;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
    std::string Vorlage; // template file name TAVONA.INI gives
    QString Titel;       // "Monatsbericht einrichten", ...
    bool Designer = false;
    // Both phases of the report's fields and tables on the job.
    std::function<void(Berichtsjob&)> definieren;
    std::filesystem::path Pdf_Vorschlag;
};

void Vorlagenbericht_zeigen(const Vorlagenlauf& lauf, QWidget* eltern);

} // namespace tavona::bericht
