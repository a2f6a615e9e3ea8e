/*
 * Gathers one plant's year into fixed-name files in the program folder and then optionally starts
 * the outside DaBay program. DaBay_bereitstellen drives a single Lauf object through its steps in
 * a fixed order: catalogue copies, day records, two annual statistics, twelve month results,
 * twelve month texts, optionally the stored annual file, and the AQS file. Each step first deletes
 * any older target through neu, so a file left afterwards belongs to this run. Steps returning
 * bool end the run on failure, while the void steps only report and let the run continue. Every
 * written path is collected in Lauf::ergebnis.
 */
#include "ekvo/dabay_bereitstellung.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "ekvo/ekvo_export.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"
#include "month/monatszeitraum.h"
#include "year/jahresbericht_vorbereiten.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace tavona::dabay {
namespace {

namespace fs = std::filesystem;

// Holds one provision run: the plant id and cleaned sub-plant text taken once in the constructor,
// and the list of written files.
class Lauf {
public:
    Lauf(monat::Monatsumgebung& u, int jahr, const std::string& teilanlage)
        : u_(u), jahr_(jahr), anlage_(u.sitzung.Anlagenkennung),
          teil_(ekvo::Dateiname_Teil(teilanlage)) {}

    bool Katalog(const std::string& quelle, const std::string& art) {
        const auto ziel = neu("DABAY_" + art + "_" + anlage_ + "-" + teil_ + ".TVW");
        std::error_code ec;
        fs::copy_file(pfad(quelle), ziel, fs::copy_options::overwrite_existing, ec);
        // A copy error or a source that is not a regular file both stop the run; the older target
        // was already removed by neu.
        if (ec || !fs::is_regular_file(pfad(quelle)))
            return stopp("Fehler beim Schreiben der DaBay-" + art + " für " + anlage_ + " : " +
                         teil_);
        return geschrieben(ziel);
    }

    bool Tagesdaten() {
        const std::string name = "DABAY_DATA32_" + anlage_ + "_" + J(jahr_) + ".VNS";
        neu(name);
        // The range is passed as 1 December and then 1 January of the year; a negative result is
        // an error code shown in the message.
        const int ergebnis =
            monat::Lese_Monate(u_, name, Datum_kodieren(jahr_, 12, 1), Datum_kodieren(jahr_, 1, 1));
        if (ergebnis < 0)
            return stopp("DaBay-Jahresrohdaten: Fehler = " + std::to_string(ergebnis));
        return geschrieben(pfad(name));
    }

    // Returns nothing, so a missing or unwritable annual statistic is only reported and never ends
    // the run; it is called for two years.
    void Jahresstatistik(int y) {
        const auto abruf = jahr::Jahresstatistik_holen(u_.server, u_.sitzung, y);
        if (!abruf.Statistik) {
            u_.dialoge.meldung("DaBay-Jahresstatistik von " + J(y) + " ist noch nicht vorhanden !");
            return;
        }
        // Jahresstatistik_holen leaves the record in the server data, and its bytes are written
        // unchanged in binary mode.
        const auto& satz = u_.server.daten().Jahresstatistik;
        const auto ziel = neu("DABAY_JAHRESBERICHT_" + anlage_ + "_" + J(y) + ".VNS");
        std::ofstream aus(ziel, std::ios::binary);
        if (!aus) {
            u_.dialoge.meldung("Fehler beim Bereitstellen de DaBay-Jahresstatistik " + J(y));
            return;
        }
        if (!aus.write(satz.data(), std::streamsize(satz.size())) || !aus.flush()) {
            u_.dialoge.meldung("Fehler beim Schreiben der DaBay-Jahresstatistik " + J(y));
            return;
        }
        geschrieben(ziel);
    }

    bool Monatsbericht(int monat) {
        auto& daten = u_.server.daten();
        // R_Text is cleared before the command so that an "RM" left by an earlier reply cannot
        // count as found, and cleared again afterwards so the next command starts empty.
        daten.R_Text.clear();
        const bool gesendet = u_.server.ServerBefehl(
            "RM", anlage_, monat::Monatsbeginn(daten.DataInfo, monat, jahr_));
        const bool vorhanden = gesendet && daten.R_Text == "RM";
        daten.R_Text.clear();
        if (!vorhanden)
            return stopp("DaBay-Monatsbericht von Monat " + J(monat) + " wurde nicht gefunden!");
        const auto ziel =
            neu("DABAY_MONATSBERICHT_" + anlage_ + "_" + J(monat) + "_" + J(jahr_) + ".VNS");
        if (!Datei_ersetzen(
                ziel, std::string_view(daten.Monatsergebnis.data(), daten.Monatsergebnis.size())))
            return stopp("Fehler beim Lesen von DaBay-Monatsberichten: Monat " + J(monat));
        return geschrieben(ziel);
    }

    bool Monatstext(int monat) {
        const std::string name = "MOTXT_" + J(monat) + "_" + J(jahr_) + ".TXT";
        // The month text is fetched under its server name and then renamed to the DaBay name, so
        // only the renamed file remains.
        const auto abruf = holen(name, Datum_kodieren(jahr_, monat, 1));
        if (!abruf)
            return stopp("Fehler beim Lesen der DaBay-Monatsstatistik " + J(monat));
        const auto ziel =
            neu("DABAY_MONATSTEXT_" + anlage_ + "_" + J(monat) + "_" + J(jahr_) + ".VNS");
        if (!umbenennen(*abruf, ziel))
            return stopp("Fehler beim Schreiben der DaBay-Monatsstatistik " + J(monat));
        return geschrieben(ziel);
    }

    bool Allstat() {
        const std::string name = "DABAY_ALLSTAT_" + anlage_ + "_" + J(jahr_) + ".VNS";
        const auto abruf = holen(name, Datum_kodieren(jahr_, 12, 1));
        // The session's network flag is checked before the fetch result, so a transfer failure
        // gets its own message even when no file arrived.
        if (u_.sitzung.Netzfehler)
            return stopp("DABAY_ALLSTAT konnte nicht übertragen werden !");
        if (!abruf)
            return stopp("DABAY_ALLSTAT ist nicht vorhanden !");
        return geschrieben(*abruf);
    }

    // Unlike the other steps, AQS uses the session's current date, and its failures are only
    // reported because it is the last step.
    void AQS() {
        const std::string name = "AQS_" + J(jahr_) + ".VNS";
        const auto abruf = holen(name, u_.sitzung.aktuelles_Datum);
        if (u_.sitzung.Netzfehler) {
            u_.dialoge.meldung("AQS-Datei " + name + " konnte nicht übertragen werden !");
            return;
        }
        if (!abruf) {
            u_.dialoge.meldung("Fehler beim Lesen der DaBay AQS-Daten " + J(jahr_));
            return;
        }
        const auto ziel = neu("DABAY_AQS_" + anlage_ + "_" + J(jahr_) + ".VNS");
        if (umbenennen(*abruf, ziel))
            geschrieben(ziel);
        else
            u_.dialoge.meldung("Fehler beim Schreiben der DaBay-AQS " + J(jahr_));
    }

    // Filled through geschrieben; DaBay_bereitstellen returns it as it stands at whichever step
    // ended the run.
    Bereitstellung ergebnis;

private:
    static std::string J(int n) { return std::to_string(n); }
    fs::path pfad(const std::string& name) const {
        return Datei_im_Verzeichnis(u_.sitzung.Programmverzeichnis, name);
    }
    // The target with any older file of that name deleted.
    fs::path neu(const std::string& name) const {
        // The error code keeps a missing or locked old file from throwing; the removal result is
        // ignored.
        std::error_code ec;
        fs::remove(pfad(name), ec);
        return u_.sitzung.Programmverzeichnis / name;
    }
    bool stopp(const std::string& text) {
        u_.dialoge.meldung(text);
        return false;
    }
    bool geschrieben(const fs::path& datei) {
        ergebnis.Dateien.push_back(datei);
        return true;
    }
    static bool umbenennen(const fs::path& von, const fs::path& nach) {
        std::error_code ec;
        fs::rename(von, nach, ec);
        return !ec;
    }
    // "CX" for `name` with the day `datum`, the local copy deleted first.
    std::optional<fs::path> holen(const std::string& name, double datum) {
        neu(name);
        u_.server.daten().Transferdatei = name;
        u_.server.ServerBefehl("CX", anlage_, datum);
        std::error_code ec;
        const auto lokal = pfad(name);
        // An error while checking counts as "not there", so a failed CX and a missing file give
        // the same nullopt.
        if (fs::is_regular_file(lokal, ec))
            return lokal;
        return std::nullopt;
    }

    monat::Monatsumgebung& u_;
    int jahr_;
    std::string anlage_;
    std::string teil_;
};

// Runs a month step for months 1 to 12 in order and stops at the first false, so if month 5 fails,
// only the files for months 1 to 4 are in ergebnis.
bool Monate(Lauf& l, bool (Lauf::*schritt)(int)) {
    for (int monat = 1; monat <= 12; ++monat)
        if (!(l.*schritt)(monat))
            return false;
    return true;
}

} // namespace

Bereitstellung DaBay_bereitstellen(monat::Monatsumgebung& u, int jahr,
                                   const std::string& teilanlage, bool allstat) {
    Lauf l(u, jahr, teilanlage);
    // The two catalogue copies and the day records must all succeed, and the short-circuit skips
    // the later ones after the first failure.
    if (!l.Katalog("XNAM32.TVW", "XNAM32") || !l.Katalog("JPARM32.TVW", "JPARM32") ||
        !l.Tagesdaten())
        return l.ergebnis;
    // The current and the previous year are both tried, for example 2023 and 2022; neither can
    // stop the run.
    l.Jahresstatistik(jahr);
    l.Jahresstatistik(jahr - 1);
    if (!Monate(l, &Lauf::Monatsbericht) || !Monate(l, &Lauf::Monatstext))
        return l.ergebnis;
    // With allstat false this step is skipped entirely; when true, a missing file ends the run
    // before AQS.
    if (allstat && !l.Allstat())
        return l.ergebnis;
    l.AQS();
    // Only a run that reaches this point is marked complete; every early return leaves
    // vollstaendig false.
    l.ergebnis.vollstaendig = true;
    return l.ergebnis;
}

std::filesystem::path DaBay_Programm(Einstellungsdatei& tavona_ini,
                                     const std::filesystem::path& programmverzeichnis) {
    const TextSchluessel programm{"DaBay", "Programm", (programmverzeichnis / "DaBay.exe").string(),
                                  true};
    // The key carries the default path, which is returned when the INI has no entry.
    return tavona_ini.lies(programm);
}

void DaBay_starten(Dialoge& dialoge, const std::filesystem::path& programm,
                   const Programmstart& starten, const std::function<void()>& warten) {
    // Nothing is checked or started unless the user answers Yes.
    if (!dialoge.frage("DaBay-Bereitstellung jetzt starten ?"))
        return;
    std::error_code ec;
    // An error while checking is treated like a missing program.
    if (!fs::exists(programm, ec)) {
        dialoge.meldung("Programm " + programm.string() + " wurde nicht gefunden !");
        return;
    }
    if (!starten(programm)) {
        dialoge.meldung("Fehler beim Starten von " + programm.string() + " !");
        return;
    }
    // warten is reached only after a successful start.
    warten();
}

} // namespace tavona::dabay
