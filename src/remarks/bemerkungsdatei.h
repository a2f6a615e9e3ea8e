#pragma once
// The files of the remarks: the month document of a plant, the year
// overview, and the rules for writing a document under a name the user chose
// (plain text or rich text by the name's extension).

#include "remarks/rtf.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tavona::bemerkung {

// "B_" + MM + YYYY + plant + ".TVW": B_072024@_ANL1.TVW for July 2024 of plant 1.
std::string Bemerkungsdatei_Name(int monat, int jahr, const std::string& anlagenkennung);
// "B_" + YYYY + ".TVW", the overview of a year; it stays on this workstation.
std::string Uebersicht_Name(int jahr);

// "Bemerkungen für März 2024", the heading of a new month document.
std::string Monatsueberschrift(int monat, int jahr);
// A heading line in blue, bold, underlined and centred, then one empty plain line.
Rtf_Dokument Neues_Dokument(const std::string& ueberschrift);
Absatz Ueberschrift(const std::string& text);

// The document of the file; nothing when it cannot be read.
std::optional<Rtf_Dokument> Dokument_lesen(const std::filesystem::path& pfad);

enum class Dateiform { Rtf, Klartext };
// ".TXT" and ".TVW" names hold plain text, every other name rich text.
Dateiform Form_nach_Endung(const std::filesystem::path& pfad);
// ".RTF" is added to a name without extension.
std::filesystem::path Endung_ergaenzen(std::filesystem::path pfad);
// The plain text is written in Windows-1252 with CR LF line ends. False when
// the file could not be written (an old file then stays as it was).
bool Dokument_schreiben(const std::filesystem::path& pfad, const Rtf_Dokument& dokument,
                        Dateiform form);

} // namespace tavona::bemerkung
