/*
 * Collects log lines in memory and mirrors each one to an optional display. Lines are flushed to
 * the log file in the program folder when too many have piled up, or on request. Meldung and
 * InfoMeldung flush before appending. MeldungRoh fires the network-error callback and then only
 * appends.
 */
#include "core/protokoll.h"

#include "core/dateien.h"
#include "core/kalender.h"
#include "core/logrotation.h"
#include "core/uhr.h"
#include "core/win1252.h"

#include <fstream>
#include <system_error>

namespace tavona {

Protokoll::Protokoll(std::filesystem::path programmverzeichnis, const Uhr& uhr)
    : verzeichnis_(std::move(programmverzeichnis)), uhr_(uhr) {}

std::filesystem::path Protokoll::logdatei() const {
    return Datei_im_Verzeichnis(verzeichnis_, kDateiname);
}

void Protokoll::Meldung(const std::string& text) {
    speichern_wenn_voll();
    anfuegen(Zeitstempel_formatieren(uhr_.jetzt()) + " > " + text);
}

void Protokoll::InfoMeldung(const std::string& text) {
    speichern_wenn_voll();
    anfuegen("*Info* : " + text);
}

void Protokoll::MeldungRoh(const std::string& text) {
    if (netzfehler_)
        netzfehler_();
    anfuegen(text);
}

void Protokoll::speichern_wenn_voll() {
    // Strictly more than kMaxZeilen: with 200 lines held the next message still appends, with 201
    // the lines are flushed first.
    if (zeilen_.size() > kMaxZeilen)
        Meldungen_speichern();
}

void Protokoll::anfuegen(std::string zeile) {
    zeilen_.push_back(std::move(zeile));
    if (anzeige_)
        anzeige_->zeile_angefuegt(zeilen_.back());
}

void Protokoll::Meldungen_speichern() {
    if (zeilen_.empty())
        return;
    std::string inhalt;
    for (const auto& zeile : zeilen_)
        inhalt += utf8_nach_win1252(zeile) + "\r\n";
    const auto pfad = logdatei();
    std::error_code ec;
    const auto bisher = std::filesystem::file_size(pfad, ec);
    // A missing or empty file is never rotated, even when a single flush alone exceeds the limit.
    if (!ec && bisher > 0 && bisher + inhalt.size() > grenze_)
        Protokoll_rotieren(pfad);
    std::ofstream aus(pfad, std::ios::binary | std::ios::app);
    aus << inhalt;
    aus.close();
    // close flushes the stream, so a failed write shows in the stream state here.
    if (!aus) {
        // Keeping the lines is better than the silent loss the window would
        // otherwise cause; say once why they stay.
        if (!schreibfehler_gemeldet_) {
            schreibfehler_gemeldet_ = true;
            anfuegen("*Info* : Protokolldatei " + pfad.string() +
                     " kann nicht geschrieben werden ! Die Meldungen bleiben im Fenster.");
        }
        return;
    }
    // After a successful write, a later failure is reported again.
    schreibfehler_gemeldet_ = false;
    zeilen_.clear();
    if (anzeige_)
        anzeige_->geleert();
}

} // namespace tavona
