/*
 * Maps window class names to help file names through a fixed table that is searched in order. A
 * namespace qualification is dropped first. Several classes share one document, and an unlisted
 * class gives nothing.
 */
#include "help/fensterhilfe.h"

#include <array>
#include <utility>

namespace tavona::hilfe {
namespace {

using Zuordnung = std::pair<std::string_view, std::string_view>;

// Windows that are still being built are listed under their class names too,
// so that F1 finds their topic as soon as they exist.
constexpr std::array kFenster{
    Zuordnung{"TForm1", "erste_schritte.htm"},
    Zuordnung{"Systemparameter_Seite", "erste_schritte.htm"},
    Zuordnung{"TFo_Meldungen", "erste_schritte.htm"},
    Zuordnung{"TPasswordDlg", "anmelden.htm"},
    Zuordnung{"Messwerte_Seite", "tageswerte.htm"},
    Zuordnung{"TFo_QGrid", "schnelleingabe.htm"},
    Zuordnung{"TFo_MoPrt", "monatsbericht.htm"},
    Zuordnung{"TFo_Monatsberichte", "monatsbericht.htm"},
    Zuordnung{"TFo_Monatsbericht_einstellen", "monatsbericht.htm"},
    Zuordnung{"TFo_MonBerEinstell", "monatsbericht.htm"},
    Zuordnung{"TFo_Fremd", "fremdwasser.htm"},
    Zuordnung{"TFo_ini2", "fremdwasser.htm"},
    Zuordnung{"TFo_PRT4", "jahresbericht.htm"},
    Zuordnung{"TFo_JahrExport", "jahresbericht.htm"},
    Zuordnung{"TFo_Jahresbericht_einstellen", "jahresbericht.htm"},
    Zuordnung{"TFo_Stat", "statistik_grafik.htm"},
    Zuordnung{"TFo_Multigrafik", "statistik_grafik.htm"},
    Zuordnung{"TFo_JGraf", "statistik_grafik.htm"},
    Zuordnung{"TFo_Summenhauf", "statistik_grafik.htm"},
    Zuordnung{"TFo_Grafikeinstellungen", "statistik_grafik.htm"},
    Zuordnung{"Auswahl_Seite", "export.htm"},
    Zuordnung{"TFo_Export", "export.htm"},
    Zuordnung{"TFo_Bemerkungen", "bemerkungen.htm"},
};

} // namespace

std::optional<std::string_view> Dokument_fuer_Fenster(std::string_view klasse) {
    // "tavona::ui::TFo_Export" becomes "TFo_Export" and finds "export.htm". The comparison is
    // exact and case-sensitive.
    if (const auto trenner = klasse.rfind("::"); trenner != std::string_view::npos)
        klasse.remove_prefix(trenner + 2);
    // The returned view points into string literals, so it stays valid for the whole program.
    for (const auto& [fenster, dokument] : kFenster)
        if (fenster == klasse)
            return dokument;
    return std::nullopt;
}

} // namespace tavona::hilfe
