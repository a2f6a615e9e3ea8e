/*
 * Carries out the annual report's exchanges with the data server. Jahresbericht_vorbereiten
 * fetches both years' statistics with "RJ", reads the year's day records through Lese_Monate and
 * fetches the twelve month results. After the evaluation, Jahresstatistik_ueberschreiben decides
 * whether the result may be sent, and Jahresstatistik_speichern writes it with "WJ". Both commands
 * work through the server's shared data area: the reply field each one checks is cleared before
 * sending.
 */
#include "year/jahresbericht_vorbereiten.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/lese_monate.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatsdatei.h"
#include "year/jahresbericht.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tavona::jahr {
namespace {

// The twelve month results; a failed transfer is told once.
void Monatsergebnisse_holen(monat::Monatsumgebung& u, int jahr) {
    // Every month is tried even after a failure, and the user sees at most one message.
    bool fehler = false;
    for (int m = 1; m <= 12; ++m)
        fehler |= !monat::Monatsergebnis_holen(u, m, jahr);
    if (fehler)
        u.dialoge.meldung("Fehler beim Übertragen der Monatsberichte !");
}

// "WJ" is a day command: it carries a day of the year inside the diary, so
// that it is sent for a diary that begins later in January too.
double Tag_des_Jahres(const net::MyDataInfo& fenster, int jahr) {
    // A diary that starts after 1 January moves the day forward to the diary's first day.
    return std::max(Datum_kodieren(jahr, 1, 1), fenster.MinDatum);
}

} // namespace

bool Methode_pruefen(Jahreseinstellungen& einstellungen, Einstellungsdatei& limits,
                     Dialoge& dialoge) {
    // Only the moving-minimum method needs Qs; any other method passes at once.
    if (!einstellungen.Gleitendes_Minimum)
        return true;
    long long qs = 0;
    // An entry that is unset or does not start with a number counts as 0, so it fails the same way
    // as 0 or a negative value.
    try {
        qs = std::stoll(limits.lies(limits_ini::Schmutzwassermenge));
    } catch (const std::exception&) {
        qs = 0;
    }
    if (qs > 0)
        return true;
    dialoge.meldung("Geschätzte Jahresschmutzwassermenge Qs muss noch eingestellt werden !\r\n"
                    "Methode nach gleit. Minimum kann nicht durchgeführt werden.");
    einstellungen.Gleitendes_Minimum = false;
    return false;
}

Jahresstatistik_Abruf Jahresstatistik_holen(Server& server, const Sitzung& sitzung, int jahr) {
    auto& daten = server.daten();
    // Cleared first so that a reply left by an earlier command cannot pass for this one's "RJ".
    daten.R_Text.clear();
    Jahresstatistik_Abruf abruf;
    abruf.uebertragen =
        server.ServerBefehl("RJ", sitzung.Anlagenkennung, Datum_kodieren(jahr, 1, 1));
    // A working transfer is not enough: only the "RJ" echo makes the whole statistics buffer get
    // parsed. Otherwise Statistik stays empty.
    if (abruf.uebertragen && daten.R_Text == "RJ")
        abruf.Statistik = Jahresstatistik_lesen(
            std::string_view(daten.Jahresstatistik.data(), daten.Jahresstatistik.size()));
    daten.R_Text.clear();
    return abruf;
}

std::optional<Jahresvorlage> Jahresbericht_vorbereiten(monat::Monatsumgebung& u, int jahr) {
    // Both years are fetched before any check, so a single message covers a failure of either.
    const auto vorjahr = Jahresstatistik_holen(u.server, u.sitzung, jahr - 1);
    const auto dieses = Jahresstatistik_holen(u.server, u.sitzung, jahr);
    if (!vorjahr.uebertragen || !dieses.uebertragen) {
        u.dialoge.meldung("Die Jahresstatistiken konnten nicht übertragen werden !");
        return std::nullopt;
    }
    // A missing previous year is only reported; the preparation goes on.
    if (!vorjahr.Statistik)
        u.dialoge.meldung("Vorjahres-Statistik ist noch nicht vorhanden !");
    const int gelesen = monat::Lese_Monate(u, monat::kJahrdat, Datum_kodieren(jahr, 12, 31),
                                           Datum_kodieren(jahr, 1, 1));
    // Any count other than kMonate_gelesen ends the preparation, and that count is shown in the
    // message.
    if (gelesen != monat::kMonate_gelesen) {
        u.dialoge.meldung("Die Jahresdaten " + std::to_string(jahr) +
                          " konnten nicht gelesen werden ! (" + std::to_string(gelesen) + ")");
        return std::nullopt;
    }
    Monatsergebnisse_holen(u, jahr);
    // Of this year's statistics only their presence is kept.
    return Jahresvorlage{jahr, vorjahr.Statistik, dieses.Statistik.has_value()};
}

bool Jahresstatistik_ueberschreiben(const Jahresvorlage& vorlage,
                                    const Jahreseinstellungen& einstellungen, bool vollstaendig,
                                    const std::function<bool()>& darf_speichern) {
    // An incomplete evaluation is never stored, and darf_speichern is asked last, so a possible
    // log-on happens only when the other conditions hold.
    if (!vollstaendig)
        return false;
    if (vorlage.Jahresstatistik_vorhanden && !einstellungen.Aktualisieren)
        return false;
    return darf_speichern();
}

std::optional<std::string> Jahresstatistik_speichern(monat::Monatsumgebung& u, int jahr,
                                                     const std::string& statistik) {
    const std::string grund =
        "Der Jahresbericht " + std::to_string(jahr) + " konnte nicht gespeichert werden !";
    auto& daten = u.server.daten();
    // The text must be exactly the buffer's size, and it overwrites the buffer from the start.
    if (statistik.size() != daten.Jahresstatistik.size())
        return grund;
    std::copy(statistik.begin(), statistik.end(), daten.Jahresstatistik.begin());
    daten.letzte_Antwort.clear();
    // The log length is taken before sending, so a line that the command adds can be told apart
    // from older lines.
    const std::size_t zeilen = u.protokoll.zeilen().size();
    const bool gesendet =
        u.server.ServerBefehl("WJ", u.sitzung.Anlagenkennung, Tag_des_Jahres(daten.DataInfo, jahr));
    if (gesendet && daten.letzte_Antwort == "OK")
        return std::nullopt;
    // A refusal leaves the server's text as the newest log line.
    const auto& log = u.protokoll.zeilen();
    // The newest log line is added only when the command failed and logged something. A command
    // that was sent but answered other than "OK" gives the bare reason.
    if (!gesendet && log.size() > zeilen)
        return grund + "\r\n" + log.back();
    return grund;
}

} // namespace tavona::jahr
