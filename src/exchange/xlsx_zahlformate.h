#pragma once
// The number formats of a workbook by their decimals ("0", "0.0", "0.00", …),
// each added to the workbook once, when a cell first needs it.

#include <map>
#include <string>
#include <xlsxwriter.h>

namespace tavona::austausch {

class Xlsx_Zahlformate {
public:
    explicit Xlsx_Zahlformate(lxw_workbook* mappe) : mappe_(mappe) {}

    lxw_format* format(int dezimalen) {
        auto& format = formate_[dezimalen];
        if (!format) {
            format = workbook_add_format(mappe_);
            const std::string muster =
                dezimalen > 0 ? "0." + std::string(std::size_t(dezimalen), '0') : "0";
            format_set_num_format(format, muster.c_str());
        }
        return format;
    }

private:
    lxw_workbook* mappe_;
    std::map<int, lxw_format*> formate_;
};

} // namespace tavona::austausch
