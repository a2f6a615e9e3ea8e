/*
 * Writes a table as an old-format spreadsheet. Each cell becomes a text, number or whole-number
 * record in a BIFF stream. The bytes collected row by row go into a working file, and the file
 * gets its final name only after the end record has been written.
 */
#include "core/dialoge.h"
#include "core/zahlen.h"
#include "exchange/biff.h"
#include "exchange/tabelle.h"
#include "exchange/zieldatei.h"

#include <cmath>
#include <exception>

namespace tavona::austausch {
namespace {

void Zelle_schreiben(Biff_Strom& strom, int zeile, int spalte, const std::string& text,
                     char trenner) {
    // An empty cell skips the number test and is written as an empty text cell.
    const auto zahl = text.empty() ? std::nullopt : Zelltext_als_Zahl(text, trenner);
    if (!zahl)
        strom.Text(zeile, spalte, text);
    else if (text.find(trenner) != std::string::npos)
        strom.Zahl(zeile, spalte, *zahl);
    else if (std::fabs(*zahl) < 9.2e18)
        strom.Ganzzahl(zeile, spalte, static_cast<long long>(std::trunc(*zahl)));
    else
        strom.Zahl(zeile, spalte, std::trunc(*zahl));
}

} // namespace

std::optional<double> Zelltext_als_Zahl(const std::string& text, char trenner) {
    // Any separator other than "," makes "," the foreign one.
    const char fremd = trenner == ',' ? '.' : ',';
    if (text.find(fremd) != std::string::npos)
        return std::nullopt;
    return Zahl_umwandeln(text);
}

bool Tabelle_Excel_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                             char trenner, Dialoge& dialoge) {
    if (tabelle.Zeilen() < 2)
        return false;
    try {
        Zieldatei ziel(datei);
        Biff_Strom strom;
        bool ok = ziel.oeffnen();
        for (int z = 0; ok && z < tabelle.Zeilen(); ++z) {
            for (int s = 0; s < tabelle.Spalten(); ++s)
                Zelle_schreiben(strom, z, s, tabelle.zelle(z, s), trenner);
            // Each row's records are fetched and written after its cells. The loop stops at the
            // first failed write.
            ok = ziel.schreiben(strom.abholen());
        }
        // The end record goes after the last row. On any failure the working file is removed when
        // ziel goes out of scope.
        strom.Ende();
        if (ok && ziel.schreiben(strom.abholen()) && ziel.uebernehmen()) {
            dialoge.meldung("Datei  > " + datei.string() + " < wurde geschrieben.");
            return true;
        }
    } catch (const std::exception&) {
    }
    dialoge.meldung("Fehler beim Schreiben der MS-Excel Datei !");
    return false;
}

} // namespace tavona::austausch
