#pragma once
// Starting the data server on this computer when the workstation works with
// "localhost" and no local server runs yet.

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
struct Sitzung;
} // namespace tavona

namespace tavona::app {

// A server on this computer holds the name "TAVONA_TCP_LOCALServer".
bool Lokaler_Server_laeuft();

class Serverstart {
public:
    Serverstart(Sitzung& sitzung, Einstellungsdatei& tavona_ini, Protokoll& protokoll,
                Dialoge& dialoge)
        : sitzung_(sitzung), ini_(tavona_ini), protokoll_(protokoll), dialoge_(dialoge) {}

    // Attempt 1 at start-up, 2 when the connection failed: the second starts
    // the server even when the name is taken (a server that is hanging).
    void Startserver(int versuch);
    // Starts "TCP/IP"/"Serverpfad" and waits until it accepts connections,
    // at most 5 seconds.
    bool StartDirect();

private:
    bool warte_auf_Port(int millisekunden);

    Sitzung& sitzung_;
    Einstellungsdatei& ini_;
    Protokoll& protokoll_;
    Dialoge& dialoge_;
};

} // namespace tavona::app
