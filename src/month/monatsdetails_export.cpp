/*
 * Builds the details export of a monthly report as a text table and writes it as a TAB-separated
 * file. Monatsdetails_Tabelle lays out column 0 with the row labels and hands each list entry to
 * Spalte_fuellen for its own column. The cell texts come from the same Zentriert, Tageszelle and
 * Statistikzelle helpers that the drawn value pages use. Monatsdetails_exportieren then writes
 * that table into the export folder and reports the outcome through the dialogs.
 */
#include "month/monatsdetails_export.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "month/monat_einlesen.h"
#include "month/parameterstatistik.h"
#include "report/randleer.h"

#include <algorithm>

namespace tavona::monat {
namespace {

constexpr const char* kKopfzeilen[] = {"Gruppe", "Name-1", "Name-2", "Einheit"};
constexpr const char* kStatistikzeilen_Export[] = {"Minimum", "Maximum",    "Anzahl",
                                                   "Summe",   "Mittelwert", "Überschreit"};

// Fills column j for the catalogue parameter `index`. The heading cells are written only when the
// catalogue has an entry for it. Without an entry the option bits are 0, so every statistics cell
// shows the empty marker.
void Spalte_fuellen(austausch::Tabelle& t, int j, int index, const Monatsdetails_Inhalt& i) {
    const auto& p = i.katalog.parameter(index);
    const auto* e = i.katalog.eintrag_von(index);
    if (e) {
        // The heading rows run Gruppe, Name-1, Name-2, Einheit, so the third head text comes
        // first.
        const std::string kopf[] = {e->Kopftexte[2], e->Kopftexte[0], e->Kopftexte[1], e->Einheit};
        for (int r = 0; r < 4; ++r)
            t.zelle(r, j) = Zentriert(bericht::ohne_Randleer(kopf[r]), 8, false);
    }
    const auto alias = i.Alias.find(index);
    const auto* texte = alias == i.Alias.end() ? nullptr : &alias->second;
    // Row layout: rows 0..3 hold the heads, day d sits in row d + 3, and row tage + 4 stays empty.
    // The statistics follow from row tage + 5. For a 31-day month they fill rows 36..41, the last
    // rows of the 42-row table.
    const int tage = Tage_im_Monat(i.monat, i.jahr);
    for (int d = 1; d <= tage; ++d)
        t.zelle(d + 3, j) = Tageszelle(i.tage.tag(d).wert(index), p, texte, i.Dezimaltrenner, true);
    const std::uint8_t optionen = e ? e->Berichtsoptionen : 0;
    for (int r = 0; r < kStatistikzeilen; ++r)
        t.zelle(tage + 5 + r, j) =
            Statistikzelle(r, i.statistik[index], p, optionen, i.Dezimaltrenner, true);
}

} // namespace

std::string Monatsdetails_Dateiname(int monat, int jahr) {
    return "Monatsdetails-" + std::to_string(jahr) + "_" + std::to_string(monat) + ".txt";
}

std::optional<austausch::Tabelle> Monatsdetails_Tabelle(const Monatsdetails_Inhalt& inhalt,
                                                        int spalten) {
    // A table needs the label column plus at least one parameter column.
    if (inhalt.liste.empty() || spalten < 2)
        return std::nullopt;
    austausch::Tabelle t(kExportzeilen, spalten);
    for (int r = 0; r < 4; ++r)
        t.zelle(r, 0) = kKopfzeilen[r];
    const int tage = Tage_im_Monat(inhalt.monat, inhalt.jahr);
    for (int d = 1; d <= tage; ++d)
        t.zelle(d + 3, 0) = Wochentag_kurz(Datum_kodieren(inhalt.jahr, inhalt.monat, d)) + "," +
                            std::to_string(d) + "." + std::to_string(inhalt.monat);
    for (int r = 0; r < kStatistikzeilen; ++r)
        t.zelle(tage + 5 + r, 0) = kStatistikzeilen_Export[r];
    // Entries beyond the table are dropped. With 120 entries and 101 columns, only the first 100
    // are exported.
    const int n = std::min(int(inhalt.liste.size()), spalten - 1);
    for (int j = 1; j <= n; ++j)
        Spalte_fuellen(t, j, inhalt.liste[std::size_t(j - 1)].Index, inhalt);
    return t;
}

bool Monatsdetails_exportieren(const Monatsdetails_Inhalt& inhalt, int spalten,
                               const std::filesystem::path& exportverzeichnis, Dialoge* dialoge,
                               bool melden) {
    Stumme_Dialoge stumm;
    // Stumme_Dialoge stands in when no dialogs are given, so the rest of the function can call `d`
    // unconditionally.
    Dialoge& d = dialoge ? *dialoge : stumm;
    const auto tabelle = Monatsdetails_Tabelle(inhalt, spalten);
    if (!tabelle) {
        d.meldung("Monatsexport : Fehler 1 !");
        return false;
    }
    const std::string name = Monatsdetails_Dateiname(inhalt.monat, inhalt.jahr);
    const std::filesystem::path datei = exportverzeichnis / name;
    // A new workstation has no export folder yet.
    std::error_code ec;
    // The error code keeps a failed folder creation from throwing. A folder that still cannot be
    // used shows up as a failed write below.
    std::filesystem::create_directories(exportverzeichnis, ec);
    if (!austausch::Tabelle_Text_schreiben(*tabelle, datei, '\t', d, {0, 0}))
        return false;
    if (melden)
        d.meldung("Detaildaten wurden in " + datei.string() + " gespeichert.");
    return true;
}

} // namespace tavona::monat
