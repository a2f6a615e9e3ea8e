// A table as a workbook of current spreadsheet programs: the cells as the
// bare worksheet stream takes them, numbers with the decimals of their text.

#include "core/dialoge.h"
#include "exchange/tabelle.h"
#include "exchange/zieldatei.h"

#include <map>
#include <xlsxwriter.h>

namespace tavona::austausch {
namespace {

class Mappe {
public:
    explicit Mappe(const std::string& name) : mappe_(workbook_new(name.c_str())) {
        blatt_ = mappe_ ? workbook_add_worksheet(mappe_, nullptr) : nullptr;
    }
    ~Mappe() {
        if (mappe_)
            workbook_close(mappe_);
    }
    bool bereit() const { return blatt_ != nullptr; }

    bool Zelle(int zeile, int spalte, const std::string& text, char trenner) {
        const auto r = lxw_row_t(zeile);
        const auto c = lxw_col_t(spalte);
        if (text.empty())
            return true;
        const auto zahl = Zelltext_als_Zahl(text, trenner);
        if (!zahl)
            return worksheet_write_string(blatt_, r, c, text.c_str(), nullptr) == LXW_NO_ERROR;
        return worksheet_write_number(blatt_, r, c, *zahl, Format(Dezimalen(text, trenner))) ==
               LXW_NO_ERROR;
    }

    bool schliessen() {
        lxw_workbook* m = mappe_;
        mappe_ = nullptr;
        return workbook_close(m) == LXW_NO_ERROR;
    }

private:
    static int Dezimalen(const std::string& text, char trenner) {
        const auto p = text.find(trenner);
        return p == std::string::npos ? 0 : int(text.size() - p - 1);
    }

    lxw_format* Format(int dezimalen) {
        auto& f = formate_[dezimalen];
        if (!f) {
            f = workbook_add_format(mappe_);
            const std::string muster =
                dezimalen > 0 ? "0." + std::string(std::size_t(dezimalen), '0') : "0";
            format_set_num_format(f, muster.c_str());
        }
        return f;
    }

    lxw_workbook* mappe_;
    lxw_worksheet* blatt_ = nullptr;
    std::map<int, lxw_format*> formate_;
};

} // namespace

bool Tabelle_Xlsx_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                            char trenner, Dialoge& dialoge) {
    if (tabelle.Zeilen() < 2)
        return false;
    Zieldatei ziel(datei);
    bool ok = ziel.oeffnen() && ziel.schliessen();
    if (ok) {
        Mappe mappe(ziel.Arbeitsname().string());
        ok = mappe.bereit();
        for (int z = 0; ok && z < tabelle.Zeilen(); ++z)
            for (int s = 0; ok && s < tabelle.Spalten(); ++s)
                ok = mappe.Zelle(z, s, tabelle.zelle(z, s), trenner);
        ok = ok && mappe.schliessen();
    }
    if (ok && ziel.uebernehmen())
        return true;
    dialoge.meldung("Fehler beim Schreiben der Datei " + datei.string() + " !");
    return false;
}

} // namespace tavona::austausch
