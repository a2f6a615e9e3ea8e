#pragma once
// Logging a user on and off, and changing the password, as the log-on
// dialog `TPasswordDlg` does it; the dialog only passes on what was typed.
//
// Nobody is logged on (level 4) from the moment the dialog opens until a
// log-on succeeds: a refused or cancelled log-on leaves no rights behind.

#include <functional>
#include <string>

namespace tavona {

class Dialoge;
class Protokoll;
class Rechtetabelle;
class Server;
class Uhr;
struct Sitzung;

enum class Anmeldeergebnis {
    Kennwort_zu_kurz,  // nothing was sent
    Falsches_Kennwort, // the server refused (or did not answer)
    Keine_Rechte,      // known user, but not allowed to enter values
    Angemeldet,
};

class Anmeldung {
public:
    Anmeldung(Sitzung& sitzung, Server& server, const Rechtetabelle& rechte, Protokoll& protokoll,
              Dialoge& dialoge, const Uhr& uhr);

    // "Passwort ändern": the next dialog also asks for a new password.
    void Aendermodus_setzen() { aendermodus_ = true; }
    bool Aendermodus() const { return aendermodus_; }

    // The dialog opens.
    void Dialog_geoeffnet();
    // The OK button, with the texts as typed; the new password only counts
    // in change mode, which ends here.
    Anmeldeergebnis OK(const std::string& benutzer, const std::string& kennwort,
                       const std::string& neues_kennwort);
    // The Cancel button.
    void Abbrechen();

    // Log-off when the main window is asked to close. True when somebody was
    // logged on: then the window stays open this once.
    bool Abmelden();

    // Runs whenever the rights are about to fall back to nobody's (log-off,
    // the log-on dialog opening, a log-on without the right to enter
    // values), while they still hold: the day view leaves its edit mode here.
    std::function<void()> vor_Abmeldung = [] {};

private:
    // The edit mode ends first (`vor_Abmeldung`), then the rights go.
    void abgemeldet();
    void Rechte_zuruecksetzen();
    void Server_abmelden();
    Anmeldeergebnis Antwort_auswerten(const std::string& benutzer);

    Sitzung& sitzung_;
    Server& server_;
    const Rechtetabelle& rechte_;
    Protokoll& protokoll_;
    Dialoge& dialoge_;
    const Uhr& uhr_;
    bool aendermodus_ = false;
};

} // namespace tavona
