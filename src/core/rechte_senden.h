#pragma once
// Loading the rights table from the server: at start-up and whenever the
// server says that users changed.

namespace tavona {

class Dialoge;
class Protokoll;
class Rechtetabelle;
class Server;
struct Sitzung;

// Fetches "RECHTE.TVW" and fills the table from it.
// -1: the file could not be transferred (at start-up the program ends).
//  0: the table is loaded; entries beyond the end of a shorter file stay as
//     they were. Also when the program is stopping, without fetching anything.
//  1: the file is missing or faulty; every right is left to level 1, so
//     only the system administrator can use it.
int Rechte_senden(Rechtetabelle& rechte, Server& server, Sitzung& sitzung, Protokoll& protokoll,
                  Dialoge& dialoge);

} // namespace tavona
