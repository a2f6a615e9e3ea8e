#pragma once
// What the annual report exchanges with the data server around its
// evaluation. Before it: the stored annual statistics of the year before and
// of the year itself ("RJ"), the year's day records joined into
// "JAHRDAT.ZZZ" and the twelve month results as their local copies "LEIST_"
// + month + "_" + year + ".zzz" ("RM"). After it: the year's annual
// statistics stored with "WJ" when they may replace what the server keeps.
//
//   monat::Monatsumgebung mu{...};
//   const auto daten = jahr::Jahresbericht_vorbereiten(mu, jahr);
//   if (!daten) return;                      // told to the user already
//   ... evaluate with daten->Vorjahr ...
//   if (jahr::Jahresstatistik_ueberschreiben(*daten, einstellungen, darf_speichern))
//       jahr::Jahresstatistik_speichern(mu, jahr, statistik_bytes);

#include "month/parameterstatistik.h"

#include <functional>
#include <optional>
#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Server;
struct Sitzung;
} // namespace tavona
namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::jahr {

struct Jahreseinstellungen;

// The moving-minimum method needs the estimated annual wastewater volume Qs
// (LIMITS.INI "Jahresbericht"/"Schmutzwassermenge", m³/a): without a positive
// one the user is told so and the option is cleared. False then.
bool Methode_pruefen(Jahreseinstellungen& einstellungen, Einstellungsdatei& limits,
                     Dialoge& dialoge);

// The server's answer to "RJ" for one year.
struct Jahresstatistik_Abruf {
    bool uebertragen = false;                  // the exchange itself worked
    std::optional<monat::PtStatRec> Statistik; // the server keeps one
};

// "RJ" for 1 January of `jahr` (asked also for a year before the diary).
Jahresstatistik_Abruf Jahresstatistik_holen(Server& server, const Sitzung& sitzung, int jahr);

// What the annual report found on the server before its evaluation.
struct Jahresvorlage {
    int Jahr = 0;
    // The previous year's statistics for the "Werte <Vorjahr> :" and
    // "Differenz :" rows; none when the server has none.
    std::optional<monat::PtStatRec> Vorjahr;
    // The server already keeps statistics of this year: only the update
    // option lets them be replaced.
    bool Jahresstatistik_vorhanden = false;
};

// The steps before an annual report window opens. The previous year's
// statistics missing: "Vorjahres-Statistik ist noch nicht vorhanden !"; a
// failed transfer of the month results: "Fehler beim Übertragen der
// Monatsberichte !" (both told, the report still runs). Nothing, after a
// message, when the statistics or the year's day records could not be
// transferred: an evaluation of a partial year must not be stored.
std::optional<Jahresvorlage> Jahresbericht_vorbereiten(monat::Monatsumgebung& u, int jahr);

// Whether closing the report may send this year's statistics: only after a
// complete evaluation, for a user holding "Jahresbericht speichern" (asked
// through `darf_speichern`, which may log on), and when the server keeps
// none of this year yet or the update option asks to replace them.
bool Jahresstatistik_ueberschreiben(const Jahresvorlage& vorlage,
                                    const Jahreseinstellungen& einstellungen, bool vollstaendig,
                                    const std::function<bool()>& darf_speichern);

// "WJ" with the 11132 bytes of the year's statistics. Nothing when the server
// confirmed them, otherwise the German reason (with the server's own answer
// when it refused them).
std::optional<std::string> Jahresstatistik_speichern(monat::Monatsumgebung& u, int jahr,
                                                     const std::string& statistik);

} // namespace tavona::jahr
