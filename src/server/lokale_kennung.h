#pragma once
// A running server makes itself known on its computer under the name
// "TAVONA_TCP_LOCALServer" (an abstract local socket, gone with the process),
// so that a workstation starts a local server only when none runs.

class QObject;

namespace tavona::server {

inline constexpr const char* kLokaleKennung = "TAVONA_TCP_LOCALServer";

// False when another process holds the name already.
bool Lokale_Kennung_halten(QObject* eltern);

} // namespace tavona::server
