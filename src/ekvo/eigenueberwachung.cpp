/*
 * Keeps a plant's yearly self-monitoring table and its row bindings in step with the server. Files
 * are fetched into the program folder with "CX" after deleting the local copy, and sent back with
 * "WX". The table and binding file names come from the server INI. Saving writes the table and the
 * binding file locally before sending both. Month values come from the stored month result via the
 * "RM" command and go into the table through the bindings.
 */
#include "ekvo/eigenueberwachung.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/server_ini.h"
#include "core/sitzung.h"
#include "ekvo/eigenueberwachung_werte.h"
#include "month/monatsergebnis.h"
#include "month/variablenliste_pruefen.h"

#include <system_error>

namespace tavona::ekvo {
namespace {

std::string lies(const IniDatei& ini, const TextSchluessel& k) {
    return ini.lese_text(k.sektion, k.name, k.vorgabe);
}

} // namespace

// Rows 0 to 100 and 27 columns; every binding starts from an empty line, giving Zeile and Spalte
// equal to the row number and no variable.
Eigenueberwachung::Eigenueberwachung(Eigenumgebung u)
    : tabelle(kEigenZeilen + 1, kEigenSpalten), u_(u) {
    for (int k = 1; k <= kEigenZeilen; ++k)
        bindungen[std::size_t(k - 1)] = Bindung_aus_Zeile("", k);
}

std::string Eigenueberwachung::Jahresdatei(int j) const {
    // The base name from the server INI plus the year; for j = 2023 the name ends in "2023.TXT".
    return lies(u_.server_ini, server_ini::Eigenueberwachung) + std::to_string(j) + ".TXT";
}

std::string Eigenueberwachung::Bindungsdatei() const {
    return lies(u_.server_ini, server_ini::Eigenbindung);
}

std::filesystem::path Eigenueberwachung::lokal(const std::string& name) const {
    return Datei_im_Verzeichnis(u_.sitzung.Programmverzeichnis, name);
}

bool Eigenueberwachung::holen(const std::string& name, const std::string& anlage) {
    std::error_code ec;
    std::filesystem::remove(lokal(name), ec);
    u_.server.daten().Transferdatei = name;
    // The command uses the session's current date; true only when the command succeeded and the
    // file now exists locally.
    const bool ok = u_.server.ServerBefehl("CX", anlage, u_.sitzung.aktuelles_Datum);
    return ok && std::filesystem::exists(lokal(name));
}

bool Eigenueberwachung::senden(const std::string& name, const std::string& anlage) {
    u_.server.daten().Transferdatei = name;
    return u_.server.ServerBefehl("WX", anlage, u_.sitzung.aktuelles_Datum);
}

void Eigenueberwachung::Variablen_laden() {
    const std::string name = lies(u_.server_ini, server_ini::InterneVariable);
    // The fetch result is ignored, and the list is read from whatever local file is there.
    holen(name, Sitzung::Kennung_fuer_Anlage(0));
    variablen = monat::Variablenliste_lesen(lokal(name));
    // Each entry takes its name and other fields from the list entry at the same index, but keeps
    // its current value.
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double wert = werte[i].Wert;
        werte[i] = variablen.Variablen[i];
        werte[i].Wert = wert;
    }
    for (const auto& text : monat::Variablenliste_pruefen(variablen))
        u_.dialoge.meldung(text);
}

bool Eigenueberwachung::Jahr_holen(int j) {
    // The binding fetch result is ignored, and only the table decides the return value.
    holen(Bindungsdatei(), u_.sitzung.Anlagenkennung);
    return holen(Jahresdatei(j), u_.sitzung.Anlagenkennung);
}

int Eigenueberwachung::Jahr_wechseln(int j) {
    // Saving comes first because Jahr_holen deletes the local copy of the binding file, whose name
    // does not depend on the year. A table made from the template is saved without asking.
    if (neu_erzeugt)
        Tabelle_speichern(jahr);
    else if (geaendert && u_.dialoge.frage("Änderungen speichern ?"))
        Tabelle_speichern(jahr);
    if (Jahr_holen(j)) {
        Tabelle_laden(j);
    } else {
        u_.dialoge.meldung("Datei für " + std::to_string(j) + " ist noch nicht vorhanden !");
        // A refusal or a failed creation leaves jahr and geaendert as they were.
        if (!u_.dialoge.frage("Datei neu erzeugen ?") || !Neue_Datei(j))
            return jahr;
    }
    jahr = j;
    geaendert = false;
    return jahr;
}

void Eigenueberwachung::Tabellengroesse() {
    tabelle.Groesse_setzen(kEigenZeilen + 1, kEigenSpalten);
}

bool Eigenueberwachung::Tabelle_laden(int j) {
    const auto datei = lokal(Jahresdatei(j));
    if (!std::filesystem::exists(datei))
        return false;
    austausch::Tabelle_Text_lesen(tabelle, datei, '\t', u_.dialoge, {0, 0});
    // The table is resized to 101 × 27 whatever the file held. A failed binding load is only
    // reported and does not change the return value.
    Tabellengroesse();
    Bindung_laden();
    return true;
}

bool Eigenueberwachung::Bindung_laden() {
    const auto datei = lokal(Bindungsdatei());
    if (!std::filesystem::exists(datei)) {
        u_.dialoge.meldung("Zuordnung noch nicht vorhanden !");
        return false;
    }
    const auto gelesen = Bindung_lesen(datei);
    if (!gelesen) {
        u_.dialoge.meldung("Kann Einstellungen nicht aus >" + datei.string() + "< lesen !");
        return false;
    }
    bindungen = *gelesen;
    return true;
}

bool Eigenueberwachung::Tabelle_speichern(int j) {
    const std::string name = Jahresdatei(j);
    if (!austausch::Tabelle_Text_schreiben(tabelle, lokal(name), '\t', u_.dialoge, {0, 0}))
        return false;
    const auto bindung = lokal(Bindungsdatei());
    if (!Bindung_schreiben(bindung, bindungen, tabelle)) {
        u_.dialoge.meldung("Kann Einstellungen nicht in >" + bindung.string() + "< speichern !");
        return false;
    }
    // The flags are cleared once both local files are written, so a failed send returns false
    // while the table still counts as saved.
    geaendert = false;
    neu_erzeugt = false;
    return senden(name, u_.sitzung.Anlagenkennung) &&
           senden(Bindungsdatei(), u_.sitzung.Anlagenkennung);
}

bool Eigenueberwachung::Neue_Datei(int j) {
    // The template is fetched from the server's own plant; only its local presence is checked
    // later.
    holen(kEigenVorlage, Sitzung::Kennung_fuer_Anlage(0));
    const auto vorlage = lokal(kEigenVorlage);
    const auto ziel = lokal(Jahresdatei(j));
    const std::string jahrtext = std::to_string(j);
    const bool vorhanden = std::filesystem::exists(ziel);
    if (vorhanden) {
        u_.dialoge.meldung("Datei für " + jahrtext + " ist schon vorhanden !");
        // Answering Yes keeps the existing year file and returns false.
        if (u_.dialoge.frage("Alte Daten behalten ?"))
            return false;
    }
    // Renamed over the old table in one step: a failure keeps the old table.
    std::error_code ec;
    if (std::filesystem::exists(vorlage)) {
        std::filesystem::rename(vorlage, ziel, ec);
        if (!ec) {
            u_.dialoge.meldung("Neue Datei für " + jahrtext + " erzeugt.");
            // Only a year that had no file before is marked as created; replacing an existing
            // table does not set the flag.
            neu_erzeugt = neu_erzeugt || !vorhanden;
            Tabelle_laden(j);
            return true;
        }
    }
    // This point is reached when the template is missing or the rename failed; the
    // missing-template message is shown only when there was no older table.
    if (!vorhanden)
        u_.dialoge.meldung(std::string("Achtung: Datei ") + kEigenVorlage +
                           " fehlt im C:\\TAVONA_SERVER - Verzeichnis !\r\n"
                           "Bitte informieren Sie Varnholt Systems.");
    else
        u_.dialoge.meldung("Neue Datei für " + jahrtext + " konnte nicht erzeugt werden !");
    return false;
}

bool Eigenueberwachung::Berichtswerte_einfuegen(int monat, bool ueberschreiben) {
    // The table is marked changed even if the report is missing or the copy fails.
    geaendert = true;
    Serverdaten& d = u_.server.daten();
    d.R_Text.clear();
    u_.server.ServerBefehl("RM", u_.sitzung.Anlagenkennung, Datum_kodieren(jahr, monat, 1));
    // The same clear-compare-clear handling of R_Text as elsewhere, so only this reply's "RM"
    // counts.
    const bool da = d.R_Text == "RM";
    d.R_Text.clear();
    if (!da) {
        u_.dialoge.meldung("Monatsbericht für " + std::to_string(monat) + "/" +
                           std::to_string(jahr) + " nicht gefunden !");
        return false;
    }
    const auto satz = monat::Monatsergebnis_lesen(
        std::string_view(d.Monatsergebnis.data(), d.Monatsergebnis.size()));
    if (!satz) {
        u_.dialoge.meldung("Fehler beim Kopieren der Statistik !");
        return false;
    }
    werte = Berichtsvariablen(*satz, u_.rollen, u_.Ausbaugroesse, werte);
    return Berichtswerte_eintragen(tabelle, monat, bindungen, werte, ueberschreiben,
                                   u_.sitzung.Dezimaltrenner, u_.dialoge);
}

bool Eigenueberwachung::Datei_oeffnen(const std::filesystem::path& datei) {
    const auto trenner = Trennzeichen_fuer(datei, u_.dialoge);
    if (!trenner)
        return false;
    const bool ok = austausch::Tabelle_Text_lesen(tabelle, datei, *trenner, u_.dialoge, {0, 0});
    // The table is resized even when reading failed.
    Tabellengroesse();
    return ok;
}

bool Eigenueberwachung::Hochladedatei_schreiben(const std::filesystem::path& datei) {
    return austausch::Tabelle_Text_schreiben(tabelle, datei, ';', u_.dialoge, {0, 0});
}

bool Eigenueberwachung::Excel_schreiben(const std::filesystem::path& datei) {
    auto xlsx = datei;
    xlsx.replace_extension(".xlsx");
    const char t = u_.sitzung.Dezimaltrenner;
    // The .XLS is written first, and the .xlsx beside it is written only if that succeeds.
    return austausch::Tabelle_Excel_schreiben(tabelle, datei, t, u_.dialoge) &&
           austausch::Tabelle_Xlsx_schreiben(tabelle, xlsx, t, u_.dialoge);
}

void Eigenueberwachung::binden(int zeile, int k) {
    // Rows outside 1 to 100 are ignored without changing geaendert.
    if (zeile < 1 || zeile > kEigenZeilen)
        return;
    EigenueberExport& e = bindungen[std::size_t(zeile - 1)];
    // Any k outside 1..kInterneVariablen unbinds the row; for example binden(3, 7) gives row 3
    // variable 7 with the name of list entry 6.
    if (k <= 0 || k > monat::kInterneVariablen) {
        e.ixIntern = 0;
        e.InternName.clear();
    } else {
        e.ixIntern = k;
        e.InternName = variablen.Variablen[std::size_t(k - 1)].Name;
    }
    geaendert = true;
}

std::string Hochladedateiname(int jahr) {
    // For 2023 this gives "EIGENUEBER_2023.CSV".
    return "EIGENUEBER_" + std::to_string(jahr) + ".CSV";
}

std::string Excel_Dateiname(int jahr) {
    return "EIGENUEBER_TVW_" + std::to_string(jahr) + ".XLS";
}

} // namespace tavona::ekvo
