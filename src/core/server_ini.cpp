/*
 * Reads the server-wide settings from an already loaded INI file: the plant list under "Multi",
 * the three signers and the mayor or superior under "Personen", and the operator and district
 * labels. Every reader only asks the IniDatei through lese_text with a default, so a missing key
 * yields that default rather than an error, and nothing is written back.
 */
#include "core/server_ini.h"

namespace tavona::server_ini {
namespace {

const char* const kPersonen = "Personen";

std::string text(const IniDatei& ini, const TextSchluessel& k) {
    return ini.lese_text(k.sektion, k.name, k.vorgabe);
}

} // namespace

std::vector<std::string> Anlagen(const IniDatei& ini) {
    std::vector<std::string> namen;
    // Keys are probed from Anlage1 up to Anlage20 and a gap ends the list: with Anlage1, Anlage2
    // and Anlage4 set, only two names come back.
    for (int n = 1; n <= kMaxAnlagen; ++n) {
        const TextSchluessel k = Anlage(n);
        const std::string name = ini.lese_text(k.sektion, k.name, k.vorgabe);
        if (name.empty())
            break;
        namen.push_back(name);
    }
    return namen;
}

TextSchluessel Anlage(int n) {
    return {"Multi", "Anlage" + std::to_string(n), ""};
}

Unterzeichner Unterzeichner_lesen(const IniDatei& ini) {
    static const std::array<const char*, 3> kRollenVorgabe = {
        "Betriebsleiter", "Gewässerschutzbeauftragter", "Dienstvorgesetzter"};
    static const std::array<const char*, 3> kAlteSchluessel = {"Betriebsleiter", "Gewaesserschutz",
                                                               "Dienstvorgesetzter"};
    static const std::array<const char*, 3> kNamenVorgabe = {"Fritz Muster", "Max Muster",
                                                             "Dr. B.Muster"};
    const char* const kKeinBuergermeister = "Dr. B.Muster";
    Unterzeichner u;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string nr = std::to_string(i + 1);
        u.rollen[i] = ini.lese_text(kPersonen, "Unterzeichner" + nr, kRollenVorgabe[i]);
        // The older per-role key (for example "Gewaesserschutz") supplies the default for the
        // newer "Name" + n key, so a file that still uses the old key keeps its names, and the
        // built-in name applies only when both keys are missing.
        const std::string alt = ini.lese_text(kPersonen, kAlteSchluessel[i], kNamenVorgabe[i]);
        u.namen[i] = ini.lese_text(kPersonen, "Name" + nr, alt);
    }
    // A mayor counts only when the key holds something other than the placeholder name; then the
    // superior stays empty, otherwise the mayor stays empty and the superior's name is read
    // instead.
    const std::string bm = ini.lese_text(kPersonen, "Buergermeister", kKeinBuergermeister);
    if (bm != kKeinBuergermeister)
        u.buergermeister = bm;
    else
        u.vorgesetzter = ini.lese_text(kPersonen, "Dienstvorgesetzter", "Dr. B.Muster");
    return u;
}

std::string Klaerwerk_Bezeichnung(const IniDatei& ini) {
    return "Klärwerk " + text(ini, Klaerwerk);
}

std::string Landkreis_lesen(const IniDatei& ini) {
    const std::string kreis = text(ini, Landkreis);
    // The placeholder "----", which is also the default for a missing key, becomes an empty
    // district.
    return kreis == "----" ? "" : kreis;
}

} // namespace tavona::server_ini
