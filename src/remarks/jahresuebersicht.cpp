/*
 * Builds the year overview of one plant. For each month it fetches the remarks file by its name,
 * reads it, strips the standard prefix from its heading and appends its paragraphs after an empty
 * line. It records which months were added and which failed on the network.
 */
#include "remarks/jahresuebersicht.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monatszeitraum.h"
#include "remarks/bemerkungsdatei.h"

#include <algorithm>
#include <string_view>

namespace tavona::bemerkung {
namespace {

constexpr std::string_view kMonatsvorsatz = "Bemerkungen für ";

// Paragraphs of only spaces, tabs and line breaks count as empty, so blank lines before the
// heading are passed over.
bool hat_Text(const Absatz& a) {
    return std::any_of(a.Laeufe.begin(), a.Laeufe.end(), [](const Lauf& l) {
        return l.Text.find_first_not_of(" \t\n") != std::string::npos;
    });
}

// Removes `anzahl` bytes from the front of the paragraph's text, run by run.
void vorne_entfernen(Absatz& a, std::size_t anzahl) {
    // Runs emptied by the removal are erased. Example: with runs "Bem" and "erkungen für März",
    // removing the prefix erases the first run and leaves "März" in the second.
    for (auto it = a.Laeufe.begin(); it != a.Laeufe.end() && anzahl > 0;) {
        const std::size_t weg = std::min(anzahl, it->Text.size());
        it->Text.erase(0, weg);
        anzahl -= weg;
        it = it->Text.empty() ? a.Laeufe.erase(it) : it + 1;
    }
}

} // namespace

void Monatsueberschrift_kuerzen(Rtf_Dokument& monat) {
    const auto kopf = std::find_if(monat.Absaetze.begin(), monat.Absaetze.end(), hat_Text);
    if (kopf == monat.Absaetze.end())
        return;
    std::string text;
    for (const auto& l : kopf->Laeufe)
        text += l.Text;
    const auto beginn = text.find_first_not_of(' ');
    // Leading spaces go together with the prefix, so "  Bemerkungen für März 2024" becomes "März
    // 2024". A heading without the prefix stays as it is.
    if (std::string_view(text).substr(beginn).starts_with(kMonatsvorsatz))
        vorne_entfernen(*kopf, beginn + kMonatsvorsatz.size());
}

Jahresuebersicht Jahresuebersicht_bauen(Bemerkungsumgebung& u, int jahr) {
    Jahresuebersicht j;
    j.dokument.Absaetze.push_back(Ueberschrift("Bemerkungen des Jahres " + std::to_string(jahr)));
    for (int monat = 1; monat <= 12; ++monat) {
        const std::string name = Bemerkungsdatei_Name(monat, jahr, u.sitzung.Anlagenkennung);
        // A diary that begins in the middle of a month is asked from its first day
        // (a day before it would not be sent).
        switch (Bemerkungen_holen(u, name,
                                  monat::Monatsbeginn(u.server.daten().DataInfo, monat, jahr))) {
        // Each month without an answer brings its own message and is left out of the overview.
        case Abruf::Netzfehler:
            u.dialoge.meldung(kNetzfehler_Lesen);
            j.Netzfehler.push_back(monat);
            continue;
        // No remarks for this month: it is skipped without a message.
        case Abruf::fehlt:
            continue;
        case Abruf::vorhanden:
            break;
        }
        auto dokument = Dokument_lesen(u.sitzung.datei(name)).value_or(Rtf_Dokument{});
        Monatsueberschrift_kuerzen(dokument);
        // This empty paragraph separates the month's block from what comes before it.
        j.dokument.Absaetze.emplace_back();
        for (auto& a : dokument.Absaetze)
            j.dokument.Absaetze.push_back(std::move(a));
        j.Monate.push_back(monat);
    }
    return j;
}

} // namespace tavona::bemerkung
