#pragma once
// "LEISTXT.TVW": the row texts of the performance comparison, shipped with
// the program. Lines `code` + "@" + text + "@" + unit; a unit "-" is empty.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace tavona::leistung {

inline constexpr const char* kLeistungstextdatei = "LEISTXT.TVW";

struct Zeilentext {
    std::string txt;
    std::string einh = " ";
};

class Leistungstexte {
public:
    // Reads the file (Windows-1252). A line without "@" or with nothing before
    // it is skipped and told to `melden` with its number; the first line of a
    // code wins. A file that cannot be read or holds no line leaves every text
    // "Datei leer !".
    static Leistungstexte lesen(const std::filesystem::path& datei,
                                const std::function<void(const std::string&)>& melden);
    static Leistungstexte aus_Text(const std::string& utf8,
                                   const std::function<void(const std::string&)>& melden);

    // The row of `code`; "Falscher Code !" for a code that is not in the file.
    Zeilentext suchen(const std::string& code) const;
    // The text of `code` with its first "xxx" replaced by `anzahl` (code "d3").
    std::string gezaehlt(const std::string& code, long long anzahl) const;

private:
    bool gelesen_ = false;
    std::map<std::string, Zeilentext> zeilen_;
};

} // namespace tavona::leistung
