/*
 * Backs the two index-role dialogs with fixed field tables. Indexfelder picks the table, and
 * Felder_fuellen produces the field texts from the roles. Nicht_konfiguriert lists the fields
 * naming an index the catalogue lacks. Felder_speichern first checks every field and then writes
 * them all into the roles. Field text lists are matched to the table by position, and both
 * checking functions throw std::invalid_argument when the count differs.
 */
#include "catalogue/indexdialog.h"

#include "catalogue/katalog.h"
#include "core/zahlen.h"

#include <array>
#include <climits>
#include <stdexcept>

namespace tavona::katalog {
namespace {

using enum Rollengruppe;

constexpr const char* kZulauf = "Mess. Zulauf ";
constexpr const char* kBiologie = "Mess.Biologie ";
constexpr const char* kAblauf = "Mess. Ablauf ";

// Each entry holds the dialog field number, the role group, the 1-based row in that group, the
// proposed index, the caption and the list prefix. There are three groups of twelve rows.
constexpr std::array<Indexfeld, 36> kMessungen = {{
    {1, MesZul, 1, 34, "BSB", kZulauf},          {2, MesZul, 2, 37, "CSB", kZulauf},
    {3, MesZul, 3, 40, "NH4-N", kZulauf},        {4, MesZul, 4, 43, "NO3-N", kZulauf},
    {5, MesZul, 5, 46, "NO2-N", kZulauf},        {6, MesZul, 6, 49, "P-Ges", kZulauf},
    {7, MesZul, 7, 152, "N-Ges", kZulauf},       {8, MesZul, 8, 0, "Abset.", kZulauf},
    {9, MesZul, 9, 0, "Abfilt.", kZulauf},       {10, MesZul, 10, 0, "Res.", kZulauf},
    {11, MesZul, 11, 0, "Res.", kZulauf},        {12, MesZul, 12, 0, "Res.", kZulauf},
    {13, MesZulBio, 1, 35, "BSB", kBiologie},    {14, MesZulBio, 2, 38, "CSB", kBiologie},
    {15, MesZulBio, 3, 41, "NH4-N", kBiologie},  {16, MesZulBio, 4, 44, "NO3-N", kBiologie},
    {17, MesZulBio, 5, 47, "NO2-N", kBiologie},  {18, MesZulBio, 6, 50, "P-Ges", kBiologie},
    {19, MesZulBio, 7, 153, "N-Ges", kBiologie}, {20, MesZulBio, 8, 0, "Abset.", kBiologie},
    {21, MesZulBio, 9, 0, "Abfilt.", kBiologie}, {22, MesZulBio, 10, 0, "Res.", kBiologie},
    {23, MesZulBio, 11, 0, "Res.", kBiologie},   {24, MesZulBio, 12, 0, "Res.", kBiologie},
    {25, MesAbl, 1, 36, "BSB", kAblauf},         {26, MesAbl, 2, 39, "CSB", kAblauf},
    {27, MesAbl, 3, 42, "NH4-N", kAblauf},       {28, MesAbl, 4, 45, "NO3-N", kAblauf},
    {29, MesAbl, 5, 48, "NO2-N", kAblauf},       {30, MesAbl, 6, 51, "P-Ges", kAblauf},
    {31, MesAbl, 7, 154, "N-Ges", kAblauf},      {32, MesAbl, 8, 0, "Abset.", kAblauf},
    {33, MesAbl, 9, 0, "Abfilt.", kAblauf},      {34, MesAbl, 10, 0, "Res.", kAblauf},
    {35, MesAbl, 11, 0, "Res.", kAblauf},        {36, MesAbl, 12, 0, "Res.", kAblauf},
}};

constexpr const char* kFrachtZulauf = "Fracht Zulauf ";
constexpr const char* kFrachtBio = "Fracht Zul.Bio. ";
constexpr const char* kFrachtAblauf = "Fracht Ablauf ";
constexpr const char* kZulaufmenge = "Zulaufmenge ";
constexpr const char* kAbbau = "Abbauleistung ";
constexpr const char* kStrom = "Stromverbrauch ";

// Field numbers jump from 12 to 31. Only the position in this 23-entry table ties an entry to a
// field text; Nummer does not.
constexpr std::array<Indexfeld, 23> kFrachtZulaufWirkgrad = {{
    {1, FraZul, 1, 138, "BSB", kFrachtZulauf},    {2, FraZul, 2, 141, "CSB", kFrachtZulauf},
    {3, FraZul, 3, 148, "P-Ges", kFrachtZulauf},  {4, FraZul, 4, 144, "N-Ges", kFrachtZulauf},
    {5, FraZulBio, 1, 139, "BSB", kFrachtBio},    {6, FraZulBio, 2, 142, "CSB", kFrachtBio},
    {7, FraZulBio, 3, 149, "P-Ges", kFrachtBio},  {8, FraZulBio, 4, 145, "N-Ges", kFrachtBio},
    {9, FraAbl, 1, 140, "BSB", kFrachtAblauf},    {10, FraAbl, 2, 143, "CSB", kFrachtAblauf},
    {11, FraAbl, 3, 150, "P-Ges", kFrachtAblauf}, {12, FraAbl, 4, 146, "N-Ges", kFrachtAblauf},
    {31, Zulauf, 1, 56, "Min.", kZulaufmenge},    {32, Zulauf, 2, 57, "Max.", kZulaufmenge},
    {33, Zulauf, 3, 61, "Gesamt", kZulaufmenge},  {34, Abbau, 1, 143, "BSB", kAbbau},
    {35, Abbau, 2, 134, "CSB", kAbbau},           {36, Abbau, 3, 151, "P-Ges", kAbbau},
    {37, Abbau, 4, 147, "N-Ges", kAbbau},         {38, Auslast, 1, 141, "Auslastung", kAbbau},
    {39, Auslast, 2, 142, "EW", kAbbau},          {40, StromGB, 1, 0, "Gesamt", kStrom},
    {41, StromGB, 2, 0, "Biologie", kStrom},
}};

// The field's index; -1 for text that is no whole number.
int Feldindex(const std::string& text) {
    // Values outside the int range map to -1, just like unparsable text.
    const auto wert = Ganzzahl_umwandeln(text);
    return wert && *wert >= INT_MIN && *wert <= INT_MAX ? int(*wert) : -1;
}

// A role names a parameter slot of the day record or is 0, "not used".
constexpr long long kLetzterParameter = 249;

// Checked on the 64-bit value, 0..249 inclusive: "0" and "249" pass, "-1" and "300" fail.
bool im_Bereich(const std::string& text) {
    const auto wert = Ganzzahl_umwandeln(text);
    return wert && *wert >= 0 && *wert <= kLetzterParameter;
}

bool nicht_im_Katalog(const std::string& text, const Katalog& katalog) {
    const int index = Feldindex(text);
    // 0 means unused and is never reported. Any other value, including -1 for unreadable text, is
    // reported unless the catalogue contains it.
    return index != 0 && !katalog.enthaelt(index);
}

void Anzahl_pruefen(Indexdialog dialog, const std::vector<std::string>& felder) {
    // A wrong field count is raised as an exception, not returned as a message.
    if (felder.size() != Indexfelder(dialog).size())
        throw std::invalid_argument("Indexdialog: falsche Anzahl Felder");
}

} // namespace

std::span<const Indexfeld> Indexfelder(Indexdialog dialog) {
    // Any value other than Messungen, including one outside the enum, gives the second table.
    if (dialog == Indexdialog::Messungen)
        return kMessungen;
    return kFrachtZulaufWirkgrad;
}

std::vector<std::string> Felder_fuellen(Indexdialog dialog, const Indexrollen& rollen) {
    std::vector<std::string> felder;
    for (const auto& f : Indexfelder(dialog)) {
        // Only a negative value (-1 for a missing key) shows the proposal, so a configured 0 shows
        // "0".
        const int index = rollen.konfiguriert(f.Gruppe, f.Zeile);
        felder.push_back(std::to_string(index < 0 ? f.Vorschlag : index));
    }
    return felder;
}

std::vector<std::string> Nicht_konfiguriert(Indexdialog dialog,
                                            const std::vector<std::string>& felder,
                                            const Katalog& katalog) {
    // The count check comes first because beschreibung[i] is indexed by the position of the field
    // text.
    Anzahl_pruefen(dialog, felder);
    std::vector<std::string> zeilen;
    const auto beschreibung = Indexfelder(dialog);
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (nicht_im_Katalog(felder[i], katalog))
            zeilen.push_back(std::string(beschreibung[i].Praefix) + beschreibung[i].Beschriftung +
                             " : " + felder[i]);
    return zeilen;
}

std::optional<std::string> Felder_speichern(Indexdialog dialog, std::vector<std::string>& felder,
                                            bool auf_null_setzen, const Katalog& katalog,
                                            Indexrollen& rollen) {
    Anzahl_pruefen(dialog, felder);
    // Zeroing changes the caller's vector before the checks, so the caller sees the zeroed fields
    // even when the checks then fail.
    if (auf_null_setzen)
        for (auto& feld : felder)
            if (nicht_im_Katalog(feld, katalog))
                feld = std::to_string(Indexrollen::kUnbenutzt);
    const auto beschreibung = Indexfelder(dialog);
    // All checks finish before the first setzen, so any failure leaves every role unchanged. The
    // first failing field in table order supplies the message.
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (!im_Bereich(felder[i]))
            return "Index > " + felder[i] + " < für " + beschreibung[i].Praefix +
                   beschreibung[i].Beschriftung +
                   " ist ungültig !\r\nErlaubt sind 0 (nicht vorhanden) bis 249.";
    // Each field has already passed the range check here, so Feldindex gives its value in 0..249.
    for (const auto& feld : felder)
        if (ist_reserviert(Feldindex(feld)))
            return "Indizes 181..189 sind reserviert !";
    for (std::size_t i = 0; i < felder.size(); ++i)
        rollen.setzen(beschreibung[i].Gruppe, beschreibung[i].Zeile, Feldindex(felder[i]));
    return std::nullopt;
}

} // namespace tavona::katalog
