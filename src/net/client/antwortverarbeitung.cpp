/*
 * Handles one complete reply from the server. CliSocketDataComplete wraps the reply in an Antwort
 * that keeps references to its header and payload, the shared Serverdaten, the session and the
 * log. verarbeiten sends notifications ("XX") to flags. Any other reply records sAntwort and then
 * dispatches on the command: day records, the date window, files, the rights level or report
 * blocks go into Serverdaten or the program folder. Size and checksum are checked before anything
 * is stored, and each faulty reply is logged.
 */
#include "net/client/antwortverarbeitung.h"

#include "core/data_info.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tagessatz.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "net/client/transferdatei.h"
#include "net/protokoll/befehle.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace tavona::net {
namespace {

struct Dateiname {
    const char* befehl;
    const char* name;
};

// "CA" for the server itself and the file of "CX", "RB", "RX" are not fixed.
constexpr Dateiname kDateinamen[] = {
    {"CN", "XNAM32.TVW"}, {"CG", "XGRUP.TVW"}, {"CJ", "JPARM32.TVW"},
    {"C1", "CxP.TXT"},    {"C2", "CxG.TXT"},
};

constexpr const char* kDumpdatei = "TCP_DUMP.TVW";

// Every command that begins with 'C' counts as a file reply. That includes "CA", "CX" and the
// fixed-name ones, and also "RB" and "RX".
bool ist_Dateiantwort(const std::string& befehl) {
    return befehl.starts_with('C') || befehl == "RB" || befehl == "RX";
}

// `sText` of "DR"/"HR": the day's position as decimal digits, 0..65535.
std::optional<std::uint16_t> Satznummer_lesen(const std::string& text) {
    // Values above 65535 are rejected so the number fits the uint16_t.
    const auto nummer = Ziffern_lesen(text);
    if (!nummer || *nummer > 65535)
        return std::nullopt;
    return std::uint16_t(*nummer);
}

// Sets the previous day's day, month and year slots to kFehlwert.
Tagessatz alles_fehlend() {
    Tagessatz satz;
    for (int slot : {kSlotTag, kSlotMonat, kSlotJahr})
        satz.setze(slot, kFehlwert);
    return satz;
}

class Antwort {
public:
    // Holds references to the message's header and payload, so an Antwort must not outlive its
    // Nachricht. The command and the text are converted to UTF-8 once, here.
    Antwort(const Nachricht& n, Serverdaten& daten, Sitzung& sitzung, Protokoll& protokoll)
        : kopf_(n.kopf), nutzlast_(n.nutzlast), daten_(daten), sitzung_(sitzung),
          protokoll_(protokoll), befehl_(win1252_nach_utf8(kopf_.sBefehl)),
          text_(win1252_nach_utf8(kopf_.sText)) {}

    void verarbeiten() {
        // A notification answers no request: it leaves the last answer alone.
        if (kopf_.sBefehl == "XX")
            return Benachrichtigung();
        // Every reply except a notification replaces letzte_Antwort, whether it succeeded or not.
        daten_.letzte_Antwort = win1252_nach_utf8(kopf_.sAntwort);
        if (kopf_.sAntwort == kOK)
            erfolg();
        else
            fehlschlag();
    }

private:
    // The file check comes before the general 'R' branch, so "RB" and "RX" save a file instead of
    // copying a record.
    void erfolg() {
        if (befehl_ == "DR" || befehl_ == "HR")
            Tagessatz_uebernehmen();
        else if (befehl_ == "DI")
            DataInfo_uebernehmen();
        else if (ist_Dateiantwort(befehl_))
            Datei_speichern();
        else if (befehl_ == "PP")
            Anmeldung();
        else if (befehl_.starts_with('R'))
            Satz_uebernehmen();
    }

    // A failed "PP" logs the user off. For other failures the log depends on the payload: none
    // means the server's text; a payload with a wrong checksum means a checksum message; otherwise
    // the server's text is logged, with the file name for "CX".
    void fehlschlag() {
        if (befehl_ == "PP") {
            sitzung_.angemeldet = false;
        } else if (nutzlast_.empty()) {
            protokoll_.MeldungRoh(text_);
        } else if (!Bytesumme_passt()) {
            protokoll_.MeldungRoh(befehl_ + " : Checksumme falsch !");
        } else if (befehl_ == "CX") {
            protokoll_.Meldung("Datei " + daten_.Transferdatei + " : " + text_);
        } else {
            protokoll_.Meldung("CliSocketDataComplete: Befehl " + befehl_ + " --> " + text_);
        }
    }

    bool Bytesumme_passt() const { return Pruefsumme_passt(Bytesumme(nutzlast_), kopf_.CheckSum); }

    // Checks the size, then the checksum over the values (Wertsumme, not Bytesumme), then the
    // record number and date. Only after that is anything stored, so a faulty record leaves the
    // earlier Empfangssatz and Vortag unchanged.
    void Tagessatz_uebernehmen() {
        if (nutzlast_.size() != kTagessatzBytes)
            return protokoll_.MeldungRoh("Fehler in der Datensatzgröße !");
        if (!Pruefsumme_passt(Wertsumme(nutzlast_), kopf_.CheckSum))
            return protokoll_.MeldungRoh("Echtdaten : Checksumme falsch !");
        const Tagessatz satz = *Tagessatz::lesen(nutzlast_);
        const Datum datum = satz.datum();
        const auto nummer = Satznummer_lesen(kopf_.sText);
        if (!nummer || !ist_gueltiges_Datum(datum.jahr, datum.monat, datum.tag))
            return protokoll_.MeldungRoh("Fehler im Datensatz !");
        daten_.Satznummer = *nummer;
        // "HR" fills only Vortag; "DR" fills Empfangssatz.
        if (befehl_ == "HR") {
            daten_.Vortag = satz;
            return;
        }
        daten_.Empfangssatz = satz;
        // The first day has no previous day, and its "HR" is never sent.
        if (*nummer == 0)
            daten_.Vortag = alles_fehlend();
    }

    void DataInfo_uebernehmen() {
        if (nutzlast_.size() != kDataInfoBytes)
            return protokoll_.MeldungRoh("Data_Info : Falsche Größe !");
        if (!Bytesumme_passt())
            return protokoll_.MeldungRoh("Data_Info : Checksumme falsch !");
        daten_.DataInfo = *MyDataInfo::lesen(nutzlast_);
    }

    // Chooses where a file reply is saved. For "CA", the server's identifier gives SERVER.INI and
    // a plant "07" gives LIMITS07.INI. "CX", "RB" and "RX" use the Transferdatei set before
    // sending. An unknown C command is logged and dumped into kDumpdatei.
    std::string Zieldatei() {
        if (befehl_ == "CA")
            return kopf_.sAnlage == kServerKennung
                       ? "SERVER.INI"
                       : "LIMITS" + win1252_nach_utf8(kopf_.sAnlage) + ".INI";
        if (befehl_ == "CX" || befehl_ == "RB" || befehl_ == "RX")
            return daten_.Transferdatei;
        const auto fest = std::find_if(std::begin(kDateinamen), std::end(kDateinamen),
                                       [&](const Dateiname& d) { return befehl_ == d.befehl; });
        if (fest != std::end(kDateinamen))
            return fest->name;
        protokoll_.MeldungRoh("Unbekannter Befehl : " + befehl_);
        return kDumpdatei;
    }

    // The checksum is checked before the name is chosen. An empty payload means the server had no
    // such file. A name that Transfername rejects is reported like a failed write.
    void Datei_speichern() {
        if (!Bytesumme_passt())
            return protokoll_.MeldungRoh(befehl_ + " : Checksumme falsch !");
        const std::string name = Zieldatei();
        if (nutzlast_.empty())
            return protokoll_.Meldung(name + " ist leer oder nicht vorhanden !");
        const auto lokal = Transfername(name);
        if (!lokal || !Transferdatei_schreiben(sitzung_.Programmverzeichnis, *lokal, nutzlast_))
            protokoll_.Meldung(name + " : Fehler bei mStream.SaveToFile !");
    }

    // sText selects one flag, and any unknown text sets the general Nachricht flag. The payload
    // always replaces Text, even if an earlier notification's text was never read.
    void Benachrichtigung() {
        auto& n = daten_.Nachrichten;
        if (kopf_.sText == kAktu)
            n.neue_Onlinedaten = true;
        else if (kopf_.sText == kUser)
            n.Benutzer_geaendert = true;
        else if (kopf_.sText == kDate)
            n.Datumsfenster_geaendert = true;
        else
            n.Nachricht = true;
        n.Text = win1252_nach_utf8(nutzlast_);
    }

    // The rights level comes from the first payload byte. An empty payload, 0, or anything above
    // kStufeAbgemeldet all become kStufeAbgemeldet, but the session still counts as logged on.
    void Anmeldung() {
        const int stufe = nutzlast_.empty() ? 0 : static_cast<unsigned char>(nutzlast_[0]);
        sitzung_.angemeldet = true;
        sitzung_.Rechtestufe = stufe == 0 || stufe > kStufeAbgemeldet ? kStufeAbgemeldet : stufe;
    }

    // Copies only a payload of exactly N bytes; otherwise the target keeps its earlier content and
    // the error is logged.
    template <std::size_t N>
    void Satz_kopieren(std::array<char, N>& ziel, const char* fehlermeldung) {
        if (nutzlast_.size() != N)
            return protokoll_.MeldungRoh(fehlermeldung);
        std::memcpy(ziel.data(), nutzlast_.data(), N);
    }

    // "RJ"/"RM" name themselves in `sText` when the record came.
    void Satz_uebernehmen() {
        // R_Text is set for every 'R' reply that reaches here, but only "RJ" and "RM" copy a
        // block.
        daten_.R_Text = text_;
        if (kopf_.sText == "RJ")
            Satz_kopieren(daten_.Jahresstatistik, "Jahresbericht fehlerhaft !");
        else if (kopf_.sText == "RM")
            Satz_kopieren(daten_.Monatsergebnis, "Monatsbericht fehlerhaft !");
    }

    const MyTCPheader& kopf_;
    const std::string& nutzlast_;
    Serverdaten& daten_;
    Sitzung& sitzung_;
    Protokoll& protokoll_;
    const std::string befehl_;
    const std::string text_;
};

} // namespace

// A fresh Antwort per reply: no state carries over from one reply to the next.
void CliSocketDataComplete(const Nachricht& nachricht, Serverdaten& daten, Sitzung& sitzung,
                           Protokoll& protokoll) {
    Antwort(nachricht, daten, sitzung, protokoll).verarbeiten();
}

} // namespace tavona::net
