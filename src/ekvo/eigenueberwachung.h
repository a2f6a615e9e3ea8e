#pragma once
// The yearly self-monitoring table of a plant for the authority's online
// system: 27 columns × rows 0..100, month m in column m − 1, the row's
// parameter name in column 15. It lives as base + year + ".TXT" on the
// server beside the binding file; the month's column is filled from the
// stored month result through the bindings.

#include "ekvo/eigenueberwachung_bindung.h"
#include "exchange/tabelle.h"
#include "month/interne_variablen.h"
#include "month/variablenliste.h"

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
class IniDatei;
class Server;
struct Sitzung;
} // namespace tavona
namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::ekvo {

inline constexpr int kEigenSpalten = 27;
inline constexpr const char* kEigenVorlage = "EigUebOnline_neu.TXT";

struct Eigenumgebung {
    Server& server;
    Sitzung& sitzung;
    Dialoge& dialoge;
    const IniDatei& server_ini;
    const katalog::Indexrollen& rollen;
    double Ausbaugroesse = 0.0;
};

class Eigenueberwachung {
public:
    explicit Eigenueberwachung(Eigenumgebung u);

    austausch::Tabelle tabelle;
    Bindungen bindungen{};
    monat::Variablenliste variablen;
    monat::InterneVariablen werte{};
    int jahr = 0;
    bool geaendert = false;
    // Created from the template and not yet saved: saved without a question.
    bool neu_erzeugt = false;

    std::string Jahresdatei(int j) const;
    std::string Bindungsdatei() const;
    std::filesystem::path lokal(const std::string& name) const;

    // The server's list of internal variables ("CX" for the server itself),
    // with the messages about doubled or bad indices.
    void Variablen_laden();

    // Fetches the year's table and the binding file; true when the table came.
    bool Jahr_holen(int j);
    // Changes to year `j` as the year spin does: saves or asks for the old
    // year, fetches the new one or offers to create it. The year now current
    // (the old one when the user declined or creating failed).
    int Jahr_wechseln(int j);
    // The local table file into the table and the bindings; false when the
    // table file is missing (the window then lets the user open one).
    bool Tabelle_laden(int j);
    // Table, bindings (names from column 15), both sent to the server.
    bool Tabelle_speichern(int j);
    // A new table for year `j` from the server's empty template.
    bool Neue_Datei(int j);
    // Month `monat` of the current year from its stored month result.
    bool Berichtswerte_einfuegen(int monat, bool ueberschreiben);
    // Any table file; the separator follows its extension.
    bool Datei_oeffnen(const std::filesystem::path& datei);
    // The upload file (";"), and the spreadsheet (.XLS, the .xlsx beside it).
    bool Hochladedatei_schreiben(const std::filesystem::path& datei);
    bool Excel_schreiben(const std::filesystem::path& datei);

    // Row r (1..100) takes variable k (from the list's row); k ≤ 0 unbinds.
    void binden(int zeile, int k);

private:
    bool holen(const std::string& name, const std::string& anlage);
    bool senden(const std::string& name, const std::string& anlage);
    bool Bindung_laden();
    void Tabellengroesse();

    Eigenumgebung u_;
};

std::string Hochladedateiname(int jahr);
std::string Excel_Dateiname(int jahr);

} // namespace tavona::ekvo
