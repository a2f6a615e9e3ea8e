#pragma once
// TAVONA.INI, the settings of this workstation: every key with its default.

#include "core/einstellungen.h"

#include <filesystem>
#include <string>

namespace tavona::tavona_ini {

// Programm
inline const TextSchluessel Verzeichnis{"Programm", "Verzeichnis", ""};
inline const GanzSchluessel Startverschiebung{"Programm", "Startverschiebung", 1, true};
inline const GanzSchluessel Aendern_Timeout{"Programm", "Ändern_Timeout", 10, true};
inline const GanzSchluessel MaxName{"Programm", "MaxName", 30};
inline const BoolSchluessel QuittiereWechsel{"Programm", "QuittiereWechsel", true, true};
inline const BoolSchluessel Schnellstop{"Programm", "Schnellstop", false};
inline const BoolSchluessel Warnungen{"Programm", "Warnungen", true};
inline const TextSchluessel Tips{"Programm", "Tips", "Ja"};
inline const TextSchluessel Schriftart{"Programm", "Schriftart", "Arial"};
inline const GanzSchluessel Schriftgroesse{"Programm", "Schriftgroesse", 14};
inline const GanzSchluessel Drucker{"Programm", "Drucker", -1};
inline const TextSchluessel Druckername{"Programm", "Druckername", ""};

// The export folder of a new workstation: $HOME/TAVONA_EXPORT/.
TextSchluessel Exportverzeichnis();
// What the dialog "Exportverzeichnis" proposes when the key is missing.
std::string Exportverzeichnis_Vorschlag(const std::filesystem::path& programmverzeichnis);
TextSchluessel Pegelview_Pfad(const std::filesystem::path& programmverzeichnis);

// Security
inline const TextSchluessel PASS1{"Security", "PASS1", "@|@"};
inline constexpr const char* kNochNieVerbunden = "@|@";
inline constexpr const char* kVerbunden = "OK";

// TCP/IP
inline const TextSchluessel Server{"TCP/IP", "Server", "localhost"};
inline const GanzSchluessel Port{"TCP/IP", "Port", 28160};
// The local data server: tavona-server beside the client.
TextSchluessel Serverpfad(const std::filesystem::path& programmverzeichnis);
// The data folder a local server started by the client uses.
TextSchluessel Serverdaten(const std::filesystem::path& programmverzeichnis);
inline const GanzSchluessel TimeOut{"TCP/IP", "TimeOut", 20};
inline const GanzSchluessel Aktualisierung{"TCP/IP", "Aktualisierung", 0};
// The server speaks TLS; it must show a certificate of TLS_Zertifikat (a CA
// or the server's own, PEM), or without one a certificate of the system's CAs.
inline const BoolSchluessel TLS{"TCP/IP", "TLS", false};
inline const TextSchluessel TLS_Zertifikat{"TCP/IP", "TLS-Zertifikat", ""};

// Farben
inline const BoolSchluessel Farbe_wechseln{"Farben", "Farbe_wechseln", true, true};
inline const FarbSchluessel Block1{"Farben", "Block1", 33023, true};
inline const FarbSchluessel Block2{"Farben", "Block2", 16752706, true};

// Hauptform
inline const FarbSchluessel Farbe{"Hauptform", "Farbe", kFarbeSchaltflaeche};
inline const FarbSchluessel FarbeP4{"Hauptform", "FarbeP4", kFarbeSchaltflaeche};
inline const FarbSchluessel FarbeP2{"Hauptform", "FarbeP2", kFarbeSchaltflaeche};
inline const FarbSchluessel FarbeP5{"Hauptform", "FarbeP5", 65535};
inline const FarbSchluessel FarbeLabel{"Hauptform", "FarbeLabel", 16776960};
inline const FarbSchluessel FarbeSchrift{"Hauptform", "FarbeSchrift", 0};
inline const GanzSchluessel ListboxZeilen{"Hauptform", "ListboxZeilen", 0};
// Rows of the parameter list; a missing or zero entry becomes 14 and is written.
int ListboxZeilen_lesen(Einstellungsdatei& ini);

// Formen: window positions, name + "_w", "_h", "_t", "_l".
GanzSchluessel Formen_Breite(const std::string& fenster, int vorgabe);
GanzSchluessel Formen_Hoehe(const std::string& fenster, int vorgabe);
GanzSchluessel Formen_Oben(const std::string& fenster);
GanzSchluessel Formen_Links(const std::string& fenster);

// ListLabel: report engine options and template names (read and written back).
inline const BoolSchluessel LL_Designer{"ListLabel", "LL_Designer", false, true};
inline const BoolSchluessel LL_Abfrage{"ListLabel", "LL_Abfrage", false, true};
inline const TextSchluessel Vorlage_Jahr{"ListLabel", "Vorlage_Jahr", "Jahresbericht_2016.lst",
                                         true};
inline const TextSchluessel Vorlage_Leistung{"ListLabel", "Vorlage_Leistung",
                                             "Leistungsvergleich_2018.lst", true};
inline const TextSchluessel Vorlage_Monat{"ListLabel", "Vorlage_Monat", "Monatsbericht_2016.lst",
                                          true};
inline const TextSchluessel Vorlage_Vordruck{"ListLabel", "Vorlage_Vordruck", "Vordruck_2016.lst",
                                             true};
inline const TextSchluessel Vorlage_Tagesprotokoll{"ListLabel", "Vorlage_Tagesprotokoll",
                                                   "Tagesprotokoll_2016.lst", true};

// Multigrafik: cumulative frequency.
inline const GanzSchluessel SummenIntervalle{"Multigrafik", "SummenIntervalle", 16};
inline const GanzSchluessel SummenGrenze{"Multigrafik", "SummenGrenze", 90};

// Monatsbericht: column positions of the monthly report in 0.1 mm.
inline const GanzSchluessel T_Abstand_2{"Monatsbericht", "T_Abstand_2", 240, true};
inline const GanzSchluessel T_LinkerRand_1{"Monatsbericht", "T_LinkerRand_1", 650, true};
inline const GanzSchluessel T_LinkerRand_2{"Monatsbericht", "T_LinkerRand_2", 1400, true};
inline const GanzSchluessel D_LinkerRand_KA{"Monatsbericht", "D_LinkerRand_KA", 200, true};
inline const GanzSchluessel D_Abstand_2{"Monatsbericht", "D_Abstand_2", 180, true};
inline const GanzSchluessel D_LinkerRand_1{"Monatsbericht", "D_LinkerRand_1", 650, true};
inline const GanzSchluessel D_LinkerRand_2{"Monatsbericht", "D_LinkerRand_2", 1500, true};
BoolSchluessel Fremdwasserberechnung_Anlage(int anlage);
inline const GanzSchluessel Fremdwasserberechnung{"Monatsbericht", "Fremdwasserberechnung", 1};

} // namespace tavona::tavona_ini

namespace tavona::tavona_ini {

// What the refresh interval typed in the network settings is stored as:
// negative minutes become 0.
long long Aktualisierung_bereinigen(long long minuten);

// A value typed for the cumulative frequency, and the message when it was
// out of range and replaced by the default.
struct Geprueft {
    long long wert = 0;
    std::string meldung; // empty: accepted
};
Geprueft SummenIntervalle_pruefen(long long intervalle);
Geprueft SummenGrenze_pruefen(long long prozent);

} // namespace tavona::tavona_ini
