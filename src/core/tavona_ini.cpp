/*
 * Builds the TAVONA.INI keys whose names or defaults depend on the environment, the program
 * folder, or a window or plant name. It also checks values typed into settings dialogs against
 * their allowed ranges. The key builders only return key objects that callers pass to the settings
 * file; ListboxZeilen_lesen is the one function here that reads and writes the file itself.
 */
#include "core/tavona_ini.h"

#include <cstdlib>

namespace tavona::tavona_ini {

TextSchluessel Exportverzeichnis() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to /tmp, which gives /tmp/TAVONA_EXPORT/.
    const std::string basis = home && *home ? home : "/tmp";
    return {"Programm", "Exportverzeichnis", basis + "/TAVONA_EXPORT/"};
}

std::string Exportverzeichnis_Vorschlag(const std::filesystem::path& programmverzeichnis) {
    // Ends in a slash, like the default of Exportverzeichnis.
    return (programmverzeichnis / "TAVONA_EXPORT").string() + "/";
}

TextSchluessel Pegelview_Pfad(const std::filesystem::path& programmverzeichnis) {
    return {"Programm", "Pegelview-Pfad", (programmverzeichnis / "pegelview").string(), true};
}

TextSchluessel Serverpfad(const std::filesystem::path& programmverzeichnis) {
    return {"TCP/IP", "Serverpfad", (programmverzeichnis / "tavona-server").string()};
}

TextSchluessel Serverdaten(const std::filesystem::path& programmverzeichnis) {
    return {"TCP/IP", "Serverdaten", (programmverzeichnis / "serverdaten").string()};
}

int ListboxZeilen_lesen(Einstellungsdatei& ini) {
    long long zeilen = ini.lies(ListboxZeilen);
    // Zero, which is the key's default when it is missing, and negative counts are replaced by 14.
    // That value is written back, so the file then holds a valid count.
    if (zeilen <= 0) {
        zeilen = 14;
        ini.schreibe(ListboxZeilen, zeilen);
    }
    return int(zeilen);
}

// For the window "Hauptform" the keys are Hauptform_w, Hauptform_h, Hauptform_t and Hauptform_l in
// section "Formen". Only width and height take a caller's default; top and left default to 5.
GanzSchluessel Formen_Breite(const std::string& fenster, int vorgabe) {
    return {"Formen", fenster + "_w", vorgabe};
}

GanzSchluessel Formen_Hoehe(const std::string& fenster, int vorgabe) {
    return {"Formen", fenster + "_h", vorgabe};
}

GanzSchluessel Formen_Oben(const std::string& fenster) {
    return {"Formen", fenster + "_t", 5};
}

GanzSchluessel Formen_Links(const std::string& fenster) {
    return {"Formen", fenster + "_l", 5};
}

BoolSchluessel Fremdwasserberechnung_Anlage(int anlage) {
    return {"Monatsbericht", "Fremdwasserberechnung_" + std::to_string(anlage), true};
}

} // namespace tavona::tavona_ini

namespace tavona::tavona_ini {

long long Aktualisierung_bereinigen(long long minuten) {
    // A refresh interval of 0 minutes is what a negative value is stored as.
    return minuten < 0 ? 0 : minuten;
}

Geprueft SummenIntervalle_pruefen(long long intervalle) {
    if (intervalle >= 5 && intervalle <= 30)
        return {intervalle, ""};
    // A value out of range, such as 4 or 31, gives 16 together with the message. The non-empty
    // message is what tells the caller that the value was replaced.
    return {16, "Nur 5..30 Intervalle erlaubt! Wert wird auf 16 gesetzt."};
}

Geprueft SummenGrenze_pruefen(long long prozent) {
    if (prozent >= 1 && prozent <= 100)
        return {prozent, ""};
    return {90, "Fehlerhafter Wert. Grenze wird auf 90 gesetzt."};
}

} // namespace tavona::tavona_ini
