// "tavona-cli export": the export of the client's "Export von Daten" without
// the windows. The parameters come from the command line or from a stored
// graph and export template instead of the selection page.

#include "catalogue/auswahlvorlagen.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/optionswerte.h"
#include "exchange/datenexport.h"

namespace tavona::cli {
namespace {

// Compares the exact text, so case matters; "csv" selects the text format.
austausch::Exportformat Format(const std::string& text) {
    if (text == "csv")
        return austausch::Exportformat::Text;
    if (text == "xls")
        return austausch::Exportformat::Excel;
    if (text == "xlsx")
        return austausch::Exportformat::Xlsx;
    throw Aufruffehler("--format muss csv, xls oder xlsx sein.");
}

// When both flags are false, missing values are written as -999. The -999 check reads o.Format, so
// Format must already be set; Export sets it first.
void Fehlwerte(austausch::Exportoptionen& o, const std::string& text) {
    o.Fehlwert_leer = text == "leer";
    o.Fehlwert_null = text == "null";
    if (text != "leer" && text != "null" && text != "-999")
        throw Aufruffehler("--fehlend muss leer, null oder -999 sein.");
    // The text file leaves missing values empty or writes 0; nothing else.
    if (text == "-999" && o.Format == austausch::Exportformat::Text)
        throw Aufruffehler("--fehlend -999 gibt es nur bei xls und xlsx.");
}

// Either the --parameter list is parsed against the catalogue, or the named export template is
// selected into the catalogue and its indices are read back from it. The second path changes
// platz.anlage.katalog, and an empty template is an error.
std::vector<int> Indizes(Arbeitsplatz& platz, const Optionen& o) {
    auto& katalog = platz.anlage.katalog;
    if (const auto liste = o.wert("--parameter"))
        return Parameterliste(*liste, katalog);
    const auto name = o.pflicht("--auswahl");
    auto u = platz.Katalogumgebung();
    katalog::Vorlage_waehlen(katalog::Auswahlart::Export, name, u, katalog);
    auto indizes = austausch::Exportindizes(katalog);
    if (indizes.empty())
        throw Befehlsfehler("Die Auswahl " + name + " enthält keine Parameter.");
    return indizes;
}

} // namespace

// All options are checked before the plant is loaded. Exactly one of --parameter and --auswahl is
// allowed, and --fehlend defaults to "leer". A failed export returns 1 instead of throwing.
int Export(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args,
                     {"--anlage", "--von", "--bis", "--format", "--parameter", "--auswahl",
                      "--fehlend", "--ziel"},
                     {"--datum", "--namen"});
    if (o.wert("--parameter") && o.wert("--auswahl"))
        throw Aufruffehler("Nur eine von --parameter und --auswahl angeben.");
    if (!o.wert("--parameter") && !o.wert("--auswahl"))
        throw Aufruffehler("Die Parameter fehlen: --parameter oder --auswahl angeben.");
    austausch::Exportauftrag auftrag;
    auftrag.Von = Tag_lesen(o, "--von");
    auftrag.Bis = Tag_lesen(o, "--bis");
    // A range where Von equals Bis is accepted and exports a single day.
    if (auftrag.Von > auftrag.Bis)
        throw Aufruffehler("Datumsauswahl ist nicht korrekt !");
    auftrag.Optionen.Format = Format(o.pflicht("--format"));
    auftrag.Optionen.Namen = o.schalter("--namen");
    auftrag.Optionen.mit_Datum = o.schalter("--datum");
    Fehlwerte(auftrag.Optionen, o.wert("--fehlend").value_or("leer"));
    auftrag.Ziel = std::filesystem::absolute(o.pflicht("--ziel"));
    const int anlage = Ganzzahl_lesen(o.pflicht("--anlage"), "--anlage");

    platz.Anlage_laden(anlage);
    auftrag.Spalten = austausch::Exportspalten(platz.anlage.katalog, Indizes(platz, o));
    austausch::Exportumgebung u{platz.sitzung, platz.verbindung, platz.dialoge, platz.protokoll};
    return austausch::Daten_exportieren(u, auftrag) ? 0 : 1;
}

} // namespace tavona::cli
