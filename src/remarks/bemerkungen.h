#pragma once
// The month remarks between the editor and the data server: fetching a
// month's document ("RB"), deciding whether the editor opens, saving and
// sending it back ("WB"), and the questions before the editor closes.

#include "remarks/rtf.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tavona {
class Dialoge;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::bemerkung {

inline constexpr const char* kNetzfehler_Lesen =
    "Netzwerkfehler ! Bemerkungen konnten nicht gelesen werden.";
inline constexpr const char* kNetzfehler_Speichern =
    "Netzwerkfehler ! Bemerkungen konnten nicht gespeichert werden.\r\nIhr Text bleibt im "
    "Editor erhalten; bitte speichern Sie später noch einmal.";
inline constexpr const char* kAbgelehnt_Speichern =
    "Der Server hat die Bemerkungen nicht angenommen (Grund siehe Meldungen) !\r\nIhr Text "
    "bleibt im Editor erhalten.";
inline constexpr const char* kKeine_Bemerkungen =
    "Keine Bemerkungen gefunden ! Zur Eingabe \r\nwechseln Sie bitte in den \"Ändern\"-Modus.";
inline constexpr const char* kNur_Lesen_Hinweis =
    "Zur EINGABE von Bemerkungen müssen Sie in den \"Ändern\"-Modus wechseln !";
inline constexpr const char* kAendern_nicht_erlaubt = "Ändern nicht erlaubt !";
inline constexpr const char* kSchon_offen = "Fenster ist schon im Hintergrund geöffnet !";
inline constexpr const char* kUebersicht_nicht_gespeichert =
    "Achtung ! Ihre Änderungen werden nicht gespeichert.\r\nBitte drucken Sie die die Datei "
    "vorher aus, indem \r\nSie den folgenden Dialog eventuell abbrechen.";

struct Bemerkungsumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
};

// `BemerkTyp`: the remarks of a month, or the overview of a year (never sent).
enum class Bemerktyp { Monat = 1, Jahr = 2 };

enum class Abruf { Netzfehler, fehlt, vorhanden };
// "RB" for the month of `datum` into the program folder under `name`. The
// local copy is deleted first, so a file found afterwards came with this reply.
Abruf Bemerkungen_holen(Bemerkungsumgebung& u, const std::string& name, double datum);

struct Monatsbemerkung {
    int monat = 0;
    int jahr = 0;
    std::string name; // the remark file
    std::filesystem::path datei;
};
// The button "Bemerkung": fetches the remarks of the shown day's month.
// Nothing when the editor stays closed (the user was told why): the server
// did not answer, or there are none and the day view only reads.
std::optional<Monatsbemerkung> Bemerkung_oeffnen(Bemerkungsumgebung& u, bool bearbeitung);

// Writes the document to the remark file and sends it with "WB" for the
// shown day. False when editing is not allowed, the file cannot be written,
// the server cannot be reached or refuses it (a locked month); the user was
// told which, and the editor keeps the text.
bool Monat_speichern(Bemerkungsumgebung& u, const Monatsbemerkung& m, const Rtf_Dokument& dokument,
                     bool erlaubt);

enum class Schliessen { verwerfen, speichern, offen_lassen };
// Before the editor closes: unsaved changes of a document that may be saved
// are asked about; the overview warns first that it is never sent.
Schliessen Schliessen_abfragen(Dialoge& dialoge, Bemerktyp typ, bool geaendert, bool erlaubt);

} // namespace tavona::bemerkung
