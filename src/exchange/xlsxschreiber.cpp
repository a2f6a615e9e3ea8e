// The workbook of current spreadsheet programs (.xlsx), one sheet: row 1 the
// heading, one row per day, the date (when asked for) in the first column
// and the parameters after it. Numbers keep the stored value and show the
// parameter's decimals.

#include "exchange/exportschreiber.h"
#include "exchange/xlsx_zahlformate.h"
#include "exchange/zieldatei.h"

#include <optional>
#include <xlsxwriter.h>

namespace tavona::austausch {
namespace {

class Xlsxdatei : public Exportschreiber {
public:
    explicit Xlsxdatei(const std::filesystem::path& ziel) : datei_(ziel) {}
    ~Xlsxdatei() override {
        // An unfinished workbook is written to its working name, which the
        // working file then removes.
        if (mappe_)
            workbook_close(mappe_);
    }

    bool Kopf(const std::vector<std::string>& titel, bool datum) override {
        // The library writes only when closing; creating the working file
        // first tells an unusable folder at once.
        if (!datei_.oeffnen() || !datei_.schliessen())
            return false;
        const std::string name = datei_.Arbeitsname().string();
        lxw_workbook_options optionen{};
        optionen.constant_memory = LXW_TRUE;
        mappe_ = workbook_new_opt(name.c_str(), &optionen);
        blatt_ = mappe_ ? workbook_add_worksheet(mappe_, nullptr) : nullptr;
        if (!blatt_)
            return false;
        formate_.emplace(mappe_);
        erste_ = datum ? 1 : 0;
        bool ok = !datum || worksheet_write_string(blatt_, 0, 0, "Datum", nullptr) == LXW_NO_ERROR;
        for (std::size_t i = 0; i < titel.size(); ++i)
            ok = ok && worksheet_write_string(blatt_, 0, lxw_col_t(erste_ + i), titel[i].c_str(),
                                              nullptr) == LXW_NO_ERROR;
        return ok;
    }

    bool Zeile(const std::string& datum, const std::vector<Exportwert>& werte) override {
        ++zeile_;
        bool ok = datum.empty() ||
                  worksheet_write_string(blatt_, zeile_, 0, datum.c_str(), nullptr) == LXW_NO_ERROR;
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (werte[i].Wert)
                ok = ok &&
                     worksheet_write_number(blatt_, zeile_, lxw_col_t(erste_ + i), *werte[i].Wert,
                                            formate_->format(werte[i].Dezimalen)) == LXW_NO_ERROR;
        return ok;
    }

    bool abschliessen() override {
        lxw_workbook* mappe = mappe_;
        mappe_ = nullptr;
        return workbook_close(mappe) == LXW_NO_ERROR && datei_.uebernehmen();
    }

private:
    Zieldatei datei_;
    lxw_workbook* mappe_ = nullptr;
    lxw_worksheet* blatt_ = nullptr;
    std::optional<Xlsx_Zahlformate> formate_;
    lxw_row_t zeile_ = 0;
    int erste_ = 0;
};

} // namespace

std::unique_ptr<Exportschreiber> Xlsxschreiber(const std::filesystem::path& ziel) {
    return std::make_unique<Xlsxdatei>(ziel);
}

} // namespace tavona::austausch
