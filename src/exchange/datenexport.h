#pragma once
// The export of diary values: the day records of the period, fetched day by
// day ("DR"), written as text file or spreadsheet.
//
//   Exportauftrag auftrag{Exportspalten(katalog, Exportindizes(katalog)), von, bis, optionen,
//                         Exportdateiname(ordner, uhr.jetzt(), optionen.Format)};
//   Daten_exportieren({sitzung, server, dialoge, protokoll}, auftrag);

#include "exchange/exportauftrag.h"

#include <optional>

namespace tavona {
class Dialoge;
class Protokoll;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::austausch {

struct Exportumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Protokoll& protokoll;
};

// Writes the file and reports the result to the user; true when the file is
// complete under its final name. The days walked are the requested ones;
// a day outside the plant's date window has no record and is written as
// missing.
bool Daten_exportieren(Exportumgebung& u, const Exportauftrag& auftrag);

// The start from the main menu: only on the selection page and with at
// least one parameter marked for export. Reports either way and returns the
// count; nothing when the export cannot start (the caller then opens the
// selection page on "Export").
std::optional<int> Exportstart_pruefen(bool auf_Auswahlseite, const katalog::Katalog& katalog,
                                       Dialoge& dialoge);

} // namespace tavona::austausch
