#pragma once
// "Externer Datenabruf": the server fetches online data (the plant's
// AQASYS measurements or the sewer network's data) from the shown day on.
// Only a user with the right "Online-Daten abrufen" may ask for it.

#include <functional>
#include <string>

namespace tavona {

class Dialoge;
class Rechtetabelle;
class Server;
struct Sitzung;

enum class Onlinequelle { AQASYS, Kanal };

// The question before the request, e.g. "AQASYS-Daten ab dem 07. März 2024 neu abrufen ?".
std::string Onlineabruf_Frage(Onlinequelle quelle, double tag);

// Right, question, "DE"/"DK" for the current plant; a failed request is told.
// True when the server took the request.
bool Online_Daten_anfordern(Onlinequelle quelle, Server& server, const Sitzung& sitzung,
                            const Rechtetabelle& rechte, Dialoge& dialoge,
                            const std::function<void()>& Anmeldedialog);

} // namespace tavona
