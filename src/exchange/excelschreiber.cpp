// The spreadsheet stream of the export: row 0 the heading, one row per day;
// the parameters from column 1 on, column 0 holds the date or stays free.

#include "exchange/biff.h"
#include "exchange/exportschreiber.h"
#include "exchange/zieldatei.h"

namespace tavona::austausch {
namespace {

// An export writer over a BIFF stream and a Zieldatei; each call takes the new records with
// abholen and writes them at once, so they do not gather in memory.
class Exceldatei : public Exportschreiber {
public:
    explicit Exceldatei(const std::filesystem::path& ziel) : datei_(ziel) {}

    bool Kopf(const std::vector<std::string>& titel, bool datum) override {
        // The file is opened only here, so Kopf must come before Zeile and abschliessen.
        if (!datei_.oeffnen())
            return false;
        if (datum)
            strom_.Text(0, 0, "Datum");
        for (std::size_t i = 0; i < titel.size(); ++i)
            strom_.Text(0, int(i) + 1, titel[i]);
        return datei_.schreiben(strom_.abholen());
    }

    bool Zeile(const std::string& datum, const std::vector<Exportwert>& werte) override {
        // zeile_ starts at 0, so the first day lands in row 1 under the heading.
        ++zeile_;
        if (!datum.empty())
            strom_.Text(zeile_, 0, datum);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (werte[i].Wert)
                strom_.Zahl(zeile_, int(i) + 1, *werte[i].Wert);
            else
                strom_.Text(zeile_, int(i) + 1, "");
        }
        return datei_.schreiben(strom_.abholen());
    }

    bool abschliessen() override {
        strom_.Ende();
        // EOF goes out first; && skips uebernehmen when that write fails.
        return datei_.schreiben(strom_.abholen()) && datei_.uebernehmen();
    }

private:
    Zieldatei datei_;
    Biff_Strom strom_;
    int zeile_ = 0;
};

} // namespace

std::unique_ptr<Exportschreiber> Excelschreiber(const std::filesystem::path& ziel) {
    return std::make_unique<Exceldatei>(ziel);
}

} // namespace tavona::austausch
