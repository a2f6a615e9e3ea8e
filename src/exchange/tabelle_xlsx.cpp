// A table of cell texts as a workbook of current spreadsheet programs
// (.xlsx), one sheet: numbers in the locale's notation become numbers with
// the decimals they were shown with, everything else stays text.

#include "core/dialoge.h"
#include "exchange/tabelle.h"
#include "exchange/xlsx_zahlformate.h"
#include "exchange/zieldatei.h"

#include <xlsxwriter.h>

namespace tavona::austausch {
namespace {

// Owns the workbook and its one sheet. The workbook is closed once, by schliessen or else by the
// destructor, which writes the cells it holds to the working name.
class Mappe {
public:
    // When workbook_new returns null, no sheet is added and bereit reports false.
    explicit Mappe(const std::string& name) : mappe_(workbook_new(name.c_str())) {
        blatt_ = mappe_ ? workbook_add_worksheet(mappe_, nullptr) : nullptr;
    }
    ~Mappe() {
        if (mappe_)
            workbook_close(mappe_);
    }
    Mappe(const Mappe&) = delete;
    Mappe& operator=(const Mappe&) = delete;

    bool bereit() const { return blatt_ != nullptr; }

    bool Zelle(int zeile, int spalte, const std::string& text, char trenner) {
        // An empty text leaves the cell blank, whereas the old format writes an empty text cell.
        if (text.empty())
            return true;
        const auto r = lxw_row_t(zeile);
        const auto s = lxw_col_t(spalte);
        const auto zahl = Zelltext_als_Zahl(text, trenner);
        if (!zahl)
            return worksheet_write_string(blatt_, r, s, text.c_str(), nullptr) == LXW_NO_ERROR;
        return worksheet_write_number(blatt_, r, s, *zahl,
                                      formate_.format(Dezimalen(text, trenner))) == LXW_NO_ERROR;
    }

    bool schliessen() {
        lxw_workbook* mappe = mappe_;
        // The handle is cleared first so the destructor does not close the workbook a second time.
        mappe_ = nullptr;
        return workbook_close(mappe) == LXW_NO_ERROR;
    }

private:
    // Counts the digits right after the separator: with ",", "12,50" gives 2 and "12" gives 0.
    static int Dezimalen(const std::string& text, char trenner) {
        const auto stelle = text.find(trenner);
        if (stelle == std::string::npos)
            return 0;
        const auto ende = text.find_first_not_of("0123456789", stelle + 1);
        return int((ende == std::string::npos ? text.size() : ende) - stelle - 1);
    }

    lxw_workbook* mappe_;
    lxw_worksheet* blatt_ = nullptr;
    // Initialized after mappe_ by declaration order, so it is bound to the workbook just created.
    Xlsx_Zahlformate formate_{mappe_};
};

} // namespace

bool Tabelle_Xlsx_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                            char trenner, Dialoge& dialoge) {
    if (tabelle.Zeilen() < 2)
        return false;
    Zieldatei ziel(datei);
    // Creating and closing the working file first shows an unusable folder before the library
    // starts. The library then writes to that working name.
    bool ok = ziel.oeffnen() && ziel.schliessen();
    if (ok) {
        // The workbook is closed at the end of this block, before ziel goes out of scope. So on
        // failure the working file it wrote is removed afterwards.
        Mappe mappe(ziel.Arbeitsname().string());
        ok = mappe.bereit();
        for (int z = 0; ok && z < tabelle.Zeilen(); ++z)
            for (int s = 0; ok && s < tabelle.Spalten(); ++s)
                ok = mappe.Zelle(z, s, tabelle.zelle(z, s), trenner);
        ok = ok && mappe.schliessen() && ziel.uebernehmen();
    }
    dialoge.meldung(ok ? "Datei  > " + datei.string() + " < wurde geschrieben."
                       : "Fehler beim Schreiben der Excel-Arbeitsmappe !");
    return ok;
}

} // namespace tavona::austausch
