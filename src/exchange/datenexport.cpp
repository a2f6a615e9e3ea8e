/*
 * Writes diary values of a period to a text file or spreadsheet. Daten_exportieren chooses the
 * messages and the writer by format, writes the heading, then walks each whole day from Von to
 * Bis, asking the server for the day record only inside the plant's date window, and finally
 * closes the writer. Missing values are turned into 0, -999 or an empty cell by the options, and
 * every outcome is reported to the user; an exception is only logged. Exportstart_pruefen counts
 * the parameters marked for export before the period is asked for.
 */
#include "exchange/datenexport.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "exchange/exportschreiber.h"

#include <cmath>
#include <exception>

namespace tavona::austausch {
namespace {

// The texts of one format; Erfolg builds the success message from the file path.
struct Meldungen {
    const char* Kopffehler;
    const char* Datenfehler;
    std::string (*Erfolg)(const std::string& datei);
};

std::string Text_geschrieben(const std::string& datei) {
    return "Datei  > " + datei +
           " < wurde geschrieben.\r\nSie können die Datei als Textdatei von MS-Excel\r\n"
           "öffnen und damit nach MS-Excel importieren.\r\n"
           "Wählen Sie als Trennzeichen das Semikolon ;";
}

std::string Tabelle_geschrieben(const std::string& datei) {
    return "Datei  > " + datei + " < wurde geschrieben.";
}

const Meldungen& Meldungen_fuer(Exportformat format) {
    static const Meldungen text{"Fehler beim Exportieren der Namen !\r\nSelektieren Sie weniger "
                                "Werte und \r\nversuchen Sie es nochmals.",
                                "Fehler beim Exportieren der Daten !", Text_geschrieben};
    static const Meldungen tabelle{"Fehler beim Schreiben der MS-Excel Datei !\r\nSelektieren Sie "
                                   "weniger Werte und \r\nversuchen Sie es nochmals.",
                                   "Fehler beim Schreiben der Daten (.XLS)!", Tabelle_geschrieben};
    // Excel and Xlsx share the spreadsheet texts.
    return format == Exportformat::Text ? text : tabelle;
}

std::unique_ptr<Exportschreiber> Schreiber(const Exportauftrag& a, char trenner) {
    switch (a.Optionen.Format) {
    case Exportformat::Text:
        return Textschreiber(a.Ziel, trenner);
    case Exportformat::Excel:
        return Excelschreiber(a.Ziel);
    // Xlsx leaves the switch and gets the return below, as does any value outside the enum.
    case Exportformat::Xlsx:
        break;
    }
    return Xlsxschreiber(a.Ziel);
}

std::vector<std::string> Titel(const Exportauftrag& a) {
    std::vector<std::string> titel;
    for (const auto& s : a.Spalten)
        titel.push_back(a.Optionen.Namen ? s.Name : std::to_string(s.Index));
    return titel;
}

// The text file writes a missing value as 0 when asked and else leaves it
// empty; the spreadsheets leave it empty when asked and else write 0 or -999.
std::optional<double> Fehlwert(const Exportoptionen& o) {
    // E.g. a spreadsheet with Fehlwert_leer set leaves the cell empty whatever Fehlwert_null says;
    // with both off it writes kFehlwert.
    if (o.Format == Exportformat::Text)
        return o.Fehlwert_null ? std::optional(0.0) : std::nullopt;
    if (o.Fehlwert_leer)
        return std::nullopt;
    return o.Fehlwert_null ? 0.0 : kFehlwert;
}

std::vector<Exportwert> Werte(const Exportauftrag& a, const Tagessatz& satz) {
    std::vector<Exportwert> werte;
    werte.reserve(a.Spalten.size());
    for (const auto& s : a.Spalten) {
        const double wert = satz.wert(s.Index);
        // A missing value is replaced by the option's choice; any other value passes unchanged,
        // with the column's decimals.
        werte.push_back({ist_Fehlwert(wert) ? Fehlwert(a.Optionen) : wert, s.Dezimalen});
    }
    return werte;
}

std::string Datumstext(const Datum& d) {
    return std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr);
}

bool im_Fenster(double tag, const net::MyDataInfo& fenster) {
    // Compares whole days: both bounds are floored, so a MaxDatum of 100.7 still lets day 100 in.
    return tag >= std::floor(fenster.MinDatum) && tag <= std::floor(fenster.MaxDatum);
}

bool Tage_schreiben(Exportumgebung& u, const Exportauftrag& a, Exportschreiber& schreiber,
                    const Meldungen& m) {
    const double bis = std::floor(a.Bis);
    // Steps are whole days from the floored start; when Von is after Bis no row is written, yet
    // heading and close still happen.
    for (double tag = std::floor(a.Von); tag <= bis; tag += 1.0) {
        Tagessatz satz;
        if (im_Fenster(tag, u.server.daten().DataInfo)) {
            // A failed fetch stops the export before abschliessen is called.
            if (!u.server.ServerBefehl("DR", u.sitzung.Anlagenkennung, tag)) {
                u.dialoge.meldung("Monat_Auswerten : Fehler beim Lesen der Tageswerte !");
                return false;
            }
            satz = u.server.daten().Empfangssatz;
        }
        // An empty date leaves the spreadsheet's column 0 free.
        const auto datum = a.Optionen.mit_Datum ? Datumstext(Datum_dekodieren(tag)) : "";
        if (!schreiber.Zeile(datum, Werte(a, satz))) {
            u.dialoge.meldung(m.Datenfehler);
            return false;
        }
    }
    return true;
}

} // namespace

bool Daten_exportieren(Exportumgebung& u, const Exportauftrag& a) {
    // Any std::exception, e.g. the out_of_range of a too large spreadsheet, goes to the protocol
    // only and returns false.
    try {
        const Meldungen& m = Meldungen_fuer(a.Optionen.Format);
        auto schreiber = Schreiber(a, u.sitzung.Dezimaltrenner);
        if (!schreiber->Kopf(Titel(a), a.Optionen.mit_Datum)) {
            u.dialoge.meldung(m.Kopffehler);
            return false;
        }
        if (!Tage_schreiben(u, a, *schreiber, m))
            return false;
        if (!schreiber->abschliessen()) {
            u.dialoge.meldung(m.Datenfehler);
            return false;
        }
        u.dialoge.meldung(m.Erfolg(a.Ziel.string()));
        return true;
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! Daten_exportieren");
        return false;
    }
}

std::optional<int> Exportstart_pruefen(bool auf_Auswahlseite, const katalog::Katalog& katalog,
                                       Dialoge& dialoge) {
    // Off the selection page counts as 0, so it gets the same message as an empty selection.
    const int n = auf_Auswahlseite ? int(Exportindizes(katalog).size()) : 0;
    if (n == 0) {
        dialoge.meldung("Sie haben keine Werte ausgewählt (s.Auswahl, Grafik u. Export) !");
        return std::nullopt;
    }
    // The count is reported and returned for the caller.
    dialoge.meldung(std::to_string(n) +
                    " Werte werden exportiert.\r\nWählen Sie im nächsten Dialog den Zeitraum.");
    return n;
}

} // namespace tavona::austausch
