#pragma once
// Plant "Nord" of the server tests with a small catalogue for importing and
// checking day values: weather key, inflow with entry and warning limits,
// inflow COD, the load computed from both and the monthly inflow sum.

#include "server/servertest.h"

#include <map>
#include <string>

namespace tavona::test {

enum { Wetter = 1, Zulauf = 2, CSB = 3, Fracht = 10, Zulaufsumme = 11 };

class Importanlage : public ServerTest {
protected:
    void SetUp() override;

    // A file in the test directory with these bytes; its path.
    std::filesystem::path datei(const std::string& name, const std::string& inhalt);
    // The day as the server serves it.
    Tagessatz tag(const std::string& datum);
    // Stores the day through the server, as a workstation would.
    void speichern(const std::string& datum, const std::map<int, double>& werte);
};

} // namespace tavona::test
