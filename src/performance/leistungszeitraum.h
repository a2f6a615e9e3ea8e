#pragma once
// The period of a performance comparison: one to twelve consecutive months.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavona::leistung {

struct Zeitraum {
    int Startmonat = 1, Startjahr = 0;
    int Endmonat = 1, Endjahr = 0;
};

// The message of a period that is no period of 1..12 months, in the order the
// dialog checks: the years, then months across two years, then one year.
std::optional<std::string> Zeitraum_pruefen(const Zeitraum& z);
// Month and year of every month from the start through the end.
std::vector<std::pair<int, int>> Monate_im_Zeitraum(const Zeitraum& z);

} // namespace tavona::leistung
