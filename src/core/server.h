#pragma once
// The data server as the rest of the program sees it: one command at a time,
// sent and answered before `ServerBefehl` returns. Callers stage what a
// request carries in `daten()` and read there what its reply left behind.

#include "core/data_info.h"
#include "core/serverkonstanten.h"
#include "core/tagessatz.h"

#include <array>
#include <cstdint>
#include <string>

namespace tavona {

// Notifications the server sends on its own ("XX"); whoever acts on one clears its flag.
struct Servernachrichten {
    bool neue_Onlinedaten = false;        // "AKTU"
    bool Benutzer_geaendert = false;      // "USER"
    bool Datumsfenster_geaendert = false; // "DATE"
    bool Nachricht = false;               // any other text
    std::string Text;                     // payload of the last notification
};

using Monatsergebnissatz = std::array<char, net::kMonatsergebnisBytes>;
using Jahresstatistiksatz = std::array<char, net::kJahresstatistikBytes>;

struct Serverdaten {
    // Staged by the caller.
    // Names the file of "CX", "WX" and "WB" and the local file the replies to
    // "CX", "RB" and "RX" are saved as; only its file-name part counts locally.
    std::string Transferdatei;
    // "PP": the user name as typed and the encoded password block (the bytes
    // as they travel).
    std::string Benutzer;
    std::string Passwortblock;
    // The day record "DW" and "DZ" send (`rszBuffer`).
    Tagessatz Sendesatz;
    // Sent with "WM"/"WJ", filled by "RM"/"RJ".
    Monatsergebnissatz Monatsergebnis{};
    Jahresstatistiksatz Jahresstatistik{};

    // Left by the replies.
    // `sAntwort` of the last reply: "OK", "NO", ...
    std::string letzte_Antwort;
    Tagessatz Empfangssatz; // "DR"
    // "HR"; every slot missing after a "DR" of the plant's first day.
    Tagessatz Vortag;
    // Position of the day of the last "DR"/"HR" in the plant's diary, 0 = first day.
    std::uint16_t Satznummer = 0;
    // The plant's date window ("DI"); day commands outside it are not sent.
    net::MyDataInfo DataInfo;
    // `sText` of the last successful reply whose code begins with "R"; callers
    // of "RJ"/"RM" find their code here when the record came.
    std::string R_Text;
    Servernachrichten Nachrichten;
};

class Server {
public:
    virtual ~Server() = default;

    // Sends one command for the plant (`Anlagenkennung`) and day and waits for
    // its reply. False when it failed; `Sitzung::Netzfehler` says the same. A
    // day command outside the date window is not sent and counts as success.
    virtual bool ServerBefehl(const std::string& befehl, const std::string& anlage,
                              double datum) = 0;

    Serverdaten& daten() { return daten_; }
    const Serverdaten& daten() const { return daten_; }

    // Sends the `Empfangssatz` as the day record of `satzdatum` ("DW").
    bool DatenSpeichern(const std::string& anlage, double satzdatum) {
        return Tag_senden("DW", anlage, satzdatum);
    }
    // The same for a day written from the month grid ("DZ").
    bool DatenSpeichernErzwingen(const std::string& anlage, double laufdatum) {
        return Tag_senden("DZ", anlage, laufdatum);
    }

protected:
    Serverdaten daten_;

private:
    bool Tag_senden(const char* befehl, const std::string& anlage, double datum) {
        daten_.Sendesatz = daten_.Empfangssatz;
        return ServerBefehl(befehl, anlage, datum);
    }
};

} // namespace tavona
