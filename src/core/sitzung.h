#pragma once
// The state of one running client: where its files live, which plant and day
// it shows, who is logged on. One object, passed by reference.

#include <filesystem>
#include <string>

namespace tavona {

inline constexpr int kStufeAbgemeldet = 4;

struct Sitzung {
    // Folder of every local file (working copies, settings, log).
    std::filesystem::path Programmverzeichnis;
    // "@_ANL" + 1-based plant number; "@_ANL0" is the server itself.
    std::string Anlagenkennung = "@_ANL0";
    // 0 while running normally; 5 when the start-up is abandoned.
    int Stoppstatus = 0;
    // False until the first plant is loaded, and while plants are switched.
    bool initialisiert = false;
    // The day shown in the main window (day count, with time of day at start).
    double aktuelles_Datum = 0.0;
    // Rights level 1..4 of the logged-on user; 4 when nobody is logged on.
    int Rechtestufe = kStufeAbgemeldet;
    bool angemeldet = false;
    std::string Benutzername;
    // The last log-on was refused for want of rights and the user was told so;
    // the command that asked for the log-on does not tell it again.
    bool Anmeldung_abgelehnt = false;
    // The last server command failed.
    bool Netzfehler = false;
    // "Beenden ohne Rückfrage": close without log-off and without
    // confirmations; the connection then reports its failures only in the log.
    bool Schnellstop = false;
    // "Grafikhintergrund weiß": drawn pages fill their sheet white on screen.
    bool Grafikhintergrund_weiss = false;
    // Decimal separator of the workstation's locale, for shown numbers.
    char Dezimaltrenner = ',';

    static std::string Kennung_fuer_Anlage(int anlage) { return "@_ANL" + std::to_string(anlage); }
    std::filesystem::path datei(const std::string& name) const;
};

} // namespace tavona
