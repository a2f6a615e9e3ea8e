#pragma once
// SERVER.INI, the server-wide settings: plant list, signers, file names,
// operator label. The client only reads its fresh copy.

#include "core/einstellungen.h"

#include <array>
#include <string>
#include <vector>

namespace tavona::server_ini {

inline constexpr int kMaxAnlagen = 20;

// Display names of the plants in list order; the list ends at the first
// missing or empty "Anlage" + n key.
std::vector<std::string> Anlagen(const IniDatei& ini);
// The key of plant n (1-based) in the plant list.
TextSchluessel Anlage(int n);

struct Unterzeichner {
    std::array<std::string, 3> rollen; // role titles of the three signers
    std::array<std::string, 3> namen;  // their names
    std::string buergermeister;        // empty: no mayor signs
    std::string vorgesetzter;          // the superior's name when no mayor signs
};
Unterzeichner Unterzeichner_lesen(const IniDatei& ini);

inline const TextSchluessel Eigenueberwachung{"Dateien", "Eigenüberwachung", "EigUebOnline"};
inline const TextSchluessel Eigenbindung{"Dateien", "Eigenbindung", "EIGENUEB_BINDUNG.TVW"};
inline const TextSchluessel InterneVariable{"Dateien", "InterneVariable", "TAVONA_VARIABLE.TVW"};
inline const TextSchluessel Klaerwerk{"Anlage", "Klaerwerk", "Musterstadt"};
inline const TextSchluessel Landkreis{"Anlage", "Landkreis", "----"};

// "Klärwerk " + the operator label, as the top bar and report headers show it.
std::string Klaerwerk_Bezeichnung(const IniDatei& ini);
// The district printed in reports; "----" stands for none.
std::string Landkreis_lesen(const IniDatei& ini);

} // namespace tavona::server_ini
