#pragma once
// The date window of the current plant ("DI"): its first and last day and
// the number of day records. A window whose count does not fit its days is
// told, since every day lookup would then miss.

namespace tavona {
class Dialoge;
class Protokoll;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::tagebuch {

// `Aktualisiere_DATA`: true when the server answered with a sound window.
bool Aktualisiere_DATA(Server& server, const Sitzung& sitzung, Dialoge& dialoge,
                       Protokoll& protokoll);

} // namespace tavona::tagebuch
