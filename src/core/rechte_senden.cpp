/*
 * Loads the rights table from the server. It deletes the local copy of the rights file, asks the
 * server to transfer it, and reads the fresh copy into the table record by record. A good file
 * returns 0, and so does a session with a nonzero stop status, without doing anything. A missing
 * or malformed file sets every right to level 1 and returns 1. A failed transfer or an exception
 * returns -1.
 */
#include "core/rechte_senden.h"

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/serverkonstanten.h"
#include "core/sitzung.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace tavona {
namespace {

constexpr const char* kNurVerwalter = "\r\nNur der Systemverwalter hat Vollzugriff.";

// Every spelling of the name, so that only a fresh copy can count as arrived.
void lokale_Kopie_loeschen(const Sitzung& sitzung) {
    std::error_code ec;
    // Repeats while a file is found and its removal succeeds, and stops at the first failed
    // removal.
    while (std::filesystem::exists(sitzung.datei(Rechtetabelle::kDateiname), ec) &&
           std::filesystem::remove(sitzung.datei(Rechtetabelle::kDateiname), ec)) {
    }
}

std::optional<std::string> lokale_Kopie_lesen(const Sitzung& sitzung) {
    const auto pfad = sitzung.datei(Rechtetabelle::kDateiname);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec))
        return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein.is_open())
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

int nur_Verwalter(Rechtetabelle& rechte, Dialoge& dialoge, const std::string& meldung) {
    dialoge.meldung(meldung + kNurVerwalter);
    // The fallback puts every right at level 1, so only sessions of level 1 or below pass a check.
    rechte.alle_Stufen(1);
    return 1;
}

int fehlerhaft(Rechtetabelle& rechte, Protokoll& protokoll, Dialoge& dialoge) {
    protokoll.Meldung("Datei >RECHTE.TVW< ist fehlerhaft !");
    return nur_Verwalter(rechte, dialoge, "Benutzer-Rechte sind fehlerhaft !");
}

Rechteeintrag Satz(std::string_view inhalt, int k) {
    // Callers keep k within the whole records, so the slice is exactly 32 bytes and lesen yields a
    // value. Record 2 starts at byte 32.
    return *Rechteeintrag::lesen(
        inhalt.substr(std::size_t(k - 1) * Rechteeintrag::kBytes, Rechteeintrag::kBytes));
}

// Records 1..20 as far as the file has whole records.
int Tabelle_fuellen(Rechtetabelle& rechte, std::string_view inhalt, Protokoll& protokoll,
                    Dialoge& dialoge) {
    protokoll.InfoMeldung("Benutzer-Rechte :");
    // A trailing partial record is ignored and records past 20 are cut off; 70 bytes give 2
    // records.
    const int saetze = std::min(int(inhalt.size() / Rechteeintrag::kBytes), Rechtetabelle::kAnzahl);
    // A file without a whole first record is no rights file either.
    if (saetze == 0)
        return fehlerhaft(rechte, protokoll, dialoge);
    for (int k = 1; k <= saetze; ++k) {
        rechte[k] = Satz(inhalt, k);
        // Only the first record's name is checked. A mismatch makes the whole file count as
        // malformed, even after record 1 was stored.
        if (k == 1 && rechte[1].Name != Rechtetabelle::kErsterName)
            return fehlerhaft(rechte, protokoll, dialoge);
        const Rechteeintrag& e = rechte[k];
        // Empty records are loaded but not logged.
        if (!e.Name.empty())
            protokoll.InfoMeldung(std::to_string(k) + " : " + e.Name + " = " +
                                  std::to_string(e.Stufe));
    }
    return 0;
}

} // namespace

int Rechte_senden(Rechtetabelle& rechte, Server& server, Sitzung& sitzung, Protokoll& protokoll,
                  Dialoge& dialoge) {
    if (sitzung.Stoppstatus != 0)
        return 0;
    int ergebnis = -1;
    try {
        protokoll.InfoMeldung("TCP-Headergröße : " + std::to_string(net::kHeaderBytes));
        // The flag is reset and the transfer file is named on the server's data before the request
        // is sent.
        server.daten().Nachrichten.Benutzer_geaendert = false;
        server.daten().Transferdatei = Rechtetabelle::kDateiname;
        lokale_Kopie_loeschen(sitzung);
        // CX with the server identifier requests the rights file. On failure the table keeps its
        // previous entries.
        if (!server.ServerBefehl("CX", net::kServerKennung, sitzung.aktuelles_Datum)) {
            protokoll.Meldung("Benutzer-Rechte konnten nicht übertragen werden !");
            return ergebnis;
        }
        const auto inhalt = lokale_Kopie_lesen(sitzung);
        // A copy that cannot be read after the transfer counts as not found.
        ergebnis = inhalt
                       ? Tabelle_fuellen(rechte, *inhalt, protokoll, dialoge)
                       : nur_Verwalter(rechte, dialoge, "Benutzer-Rechte wurden nicht gefunden !");
    } catch (const std::exception&) {
        protokoll.InfoMeldung("Fehler ! Rechte_senden");
    }
    return ergebnis;
}

} // namespace tavona
