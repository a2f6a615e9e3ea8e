/*
 * Carries a month's remark document between the program folder and the data server. The fetch
 * names the file as the server's transfer file and issues "RB". Opening interprets the fetch's
 * result for the shown day's month. Saving writes the file locally first, then names it again and
 * issues "WB". The questions on closing decide whether changes are saved, dropped or the editor
 * stays open.
 */
#include "remarks/bemerkungen.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "remarks/bemerkungsdatei.h"

#include <system_error>

namespace tavona::bemerkung {

Abruf Bemerkungen_holen(Bemerkungsumgebung& u, const std::string& name, double datum) {
    std::error_code ec;
    // The error_code overload keeps a missing or undeletable file from throwing; a failed delete
    // is ignored.
    std::filesystem::remove(Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, name), ec);
    // The server command takes its file name from this field, so it must be set before each
    // command.
    u.server.daten().Transferdatei = name;
    if (!u.server.ServerBefehl("RB", u.sitzung.Anlagenkennung, datum))
        return Abruf::Netzfehler;
    const auto pfad = Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, name);
    return std::filesystem::is_regular_file(pfad, ec) ? Abruf::vorhanden : Abruf::fehlt;
}

std::optional<Monatsbemerkung> Bemerkung_oeffnen(Bemerkungsumgebung& u, bool bearbeitung) {
    const Datum tag = Datum_dekodieren(u.sitzung.aktuelles_Datum);
    Monatsbemerkung m{tag.monat,
                      tag.jahr,
                      Bemerkungsdatei_Name(tag.monat, tag.jahr, u.sitzung.Anlagenkennung),
                      {}};
    const Abruf abruf = Bemerkungen_holen(u, m.name, u.sitzung.aktuelles_Datum);
    // A failed command ends the opening whatever the editing mode.
    if (abruf == Abruf::Netzfehler) {
        u.dialoge.meldung(kNetzfehler_Lesen);
        return std::nullopt;
    }
    // In editing mode a missing file still opens the editor; m.datei then names where the new file
    // will be written.
    if (abruf == Abruf::fehlt && !bearbeitung) {
        u.dialoge.meldung(kKeine_Bemerkungen);
        return std::nullopt;
    }
    m.datei = Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, m.name);
    return m;
}

bool Monat_speichern(Bemerkungsumgebung& u, const Monatsbemerkung& m, const Rtf_Dokument& dokument,
                     bool erlaubt) {
    if (!erlaubt) {
        u.dialoge.meldung(kAendern_nicht_erlaubt);
        return false;
    }
    if (!Dokument_schreiben(m.datei, dokument, Dateiform::Rtf)) {
        u.dialoge.meldung("Die Datei " + m.datei.string() + " kann nicht geschrieben werden !");
        return false;
    }
    u.server.daten().Transferdatei = m.name;
    // An answer left by an earlier command must not pass for this one's.
    u.server.daten().letzte_Antwort.clear();
    if (u.server.ServerBefehl("WB", u.sitzung.Anlagenkennung, u.sitzung.aktuelles_Datum))
        return true;
    // A non-empty answer means the server replied but refused; an empty one means no reply came.
    const bool beantwortet = !u.server.daten().letzte_Antwort.empty();
    u.dialoge.meldung(beantwortet ? kAbgelehnt_Speichern : kNetzfehler_Speichern);
    return false;
}

Schliessen Schliessen_abfragen(Dialoge& dialoge, Bemerktyp typ, bool geaendert, bool erlaubt) {
    // Unchanged documents and month remarks that may not be saved are dropped without asking.
    if (!geaendert || (typ == Bemerktyp::Monat && !erlaubt))
        return Schliessen::verwerfen;
    // Only the year overview gets this warning, since it is never sent.
    if (typ == Bemerktyp::Jahr)
        dialoge.meldung(kUebersicht_nicht_gespeichert);
    switch (dialoge.frage3("Änderungen speichern ?")) {
    case Antwort::Ja:
        return Schliessen::speichern;
    case Antwort::Nein:
        return Schliessen::verwerfen;
    case Antwort::Abbrechen:
        break;
    }
    // Abbrechen, or any answer not handled above, keeps the editor open.
    return Schliessen::offen_lassen;
}

} // namespace tavona::bemerkung
