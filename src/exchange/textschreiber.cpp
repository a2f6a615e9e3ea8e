// The semicolon-separated text file: Windows-1252, CR LF, numbers with the
// parameter's decimals and the locale's separator.

#include "core/win1252.h"
#include "core/zahlen.h"
#include "exchange/exportschreiber.h"
#include "exchange/zieldatei.h"

namespace tavona::austausch {
namespace {

// A title with the separator or a quote in it is quoted, so that a name like
// "Zulauf; Tag" stays one column.
std::string Feldtext(const std::string& text) {
    if (text.find_first_of(";\"") == std::string::npos)
        return text;
    std::string zitiert = "\"";
    for (char c : text)
        zitiert += c == '"' ? std::string("\"\"") : std::string(1, c);
    return zitiert + "\"";
}

class Textdatei : public Exportschreiber {
public:
    Textdatei(const std::filesystem::path& ziel, char trenner) : datei_(ziel), trenner_(trenner) {}

    bool Kopf(const std::vector<std::string>& titel, bool datum) override {
        std::string zeile = datum ? "Datum;" : "";
        for (std::size_t i = 0; i < titel.size(); ++i) {
            if (i > 0)
                zeile += ';';
            zeile += Feldtext(titel[i]);
        }
        return datei_.oeffnen() && datei_.schreiben(utf8_nach_win1252(zeile) + "\r\n");
    }

    bool Zeile(const std::string& datum, const std::vector<Exportwert>& werte) override {
        std::string zeile = datum.empty() ? "" : datum + ";";
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (i > 0)
                zeile += ';';
            if (werte[i].Wert)
                zeile += Zahl_formatieren(*werte[i].Wert, werte[i].Dezimalen, trenner_);
        }
        return datei_.schreiben(zeile + "\r\n");
    }

    bool abschliessen() override { return datei_.uebernehmen(); }

private:
    Zieldatei datei_;
    char trenner_;
};

} // namespace

std::unique_ptr<Exportschreiber> Textschreiber(const std::filesystem::path& ziel, char trenner) {
    return std::make_unique<Textdatei>(ziel, trenner);
}

} // namespace tavona::austausch
