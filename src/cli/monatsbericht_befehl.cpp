// "tavona-cli monatsbericht": the monthly report of one month as PDF file,
// drawn by the same routines as the report windows: "einzelwerte" the drawn
// report (overview and value pages, as "Alles drucken" prints it), "kurz"
// the template report, "tabellarisch" the month's internal variables.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/monatslauf.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "month/berichtsliste.h"
#include "month/monatsbericht_kurz.h"
#include "month/monatstabelle.h"
#include "month/monatstabelle_bericht.h"
#include "month/monatsuebersicht.h"
#include "month/qt/monatsbericht_pdf.h"
#include "month/variablenliste_holen.h"
#include "report/berichtsvorlage.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/messleinwand.h"
#include "report/qt/vorlagendatei.h"

#include <filesystem>
#include <variant>

namespace tavona::cli {
namespace {

using Schreiber = std::function<bool(const QString&)>;

// The month's internal variables, named by the server's list.
struct Variablen {
    monat::Variablenliste liste;
    monat::InterneVariablen werte;
};

// The server's variable list is fetched first because Monatswerte fills the month's values by that
// list. Each writer calls this when it runs, not when it is built.
Variablen Variablen_holen(Arbeitsplatz& platz, const Monatslauf& l) {
    Variablen v{monat::Variablenliste_holen(platz.verbindung, platz.sitzung, platz.server_ini), {}};
    v.werte = monat::Monatswerte(v.liste, l.m, platz.anlage.rollen);
    return v;
}

// Reads the named template through the session. A read error's text becomes a Befehlsfehler, so
// the exception leaves the writer before Bericht_pdf runs.
bericht::Berichtsvorlage Vorlage(Arbeitsplatz& platz, const std::string& name) {
    auto vorlage = bericht::Vorlage_lesen(bericht::Vorlagendatei(platz.sitzung, name));
    if (const auto* fehler = std::get_if<std::string>(&vorlage))
        throw Befehlsfehler(*fehler);
    return std::get<bericht::Berichtsvorlage>(std::move(vorlage));
}

// Builds a writer that, for a given file, creates a fresh measuring canvas, loads the template,
// lets fuellen fill the job, writes the job as PDF and returns whether that succeeded. platz is
// held by reference, so the writer must run while the workspace lives; vorlage and fuellen are
// held by copy.
Schreiber Engine_pdf(Arbeitsplatz& platz, const std::string& vorlage,
                     const std::function<void(bericht::Berichtsjob&)>& fuellen) {
    return [&platz, vorlage, fuellen](const QString& datei) {
        const bericht::Messleinwand mass;
        bericht::Berichtsjob job(mass.leinwand());
        job.Vorlage_setzen(Vorlage(platz, vorlage));
        fuellen(job);
        return bericht::Bericht_pdf(job, datei);
    };
}

// The template is the one named by the Vorlage_Monat setting of TAVONA.INI. The fill step captures
// platz and l by reference, so the writer must be called while both live; report messages go to
// stderr through ausgeben.
Schreiber Kurzbericht(Arbeitsplatz& platz, const Monatslauf& l) {
    return Engine_pdf(
        platz, platz.tavona_ini.lies(tavona_ini::Vorlage_Monat), [&](bericht::Berichtsjob& job) {
            const Variablen v = Variablen_holen(platz, l);
            const auto liste =
                monat::Berichtsliste_bauen(platz.anlage.katalog, platz.limits_ini, platz.protokoll);
            const monat::Kurzberichtquellen q{platz.server_ini,
                                              platz.limits_ini,
                                              platz.anlage,
                                              l.lauf,
                                              l.m,
                                              v.liste,
                                              v.werte,
                                              liste,
                                              platz.sitzung.Dezimaltrenner};
            monat::Monatsbericht_kurz(job, monat::Kurzberichtinhalt_bauen(q),
                                      [&](const std::string& t) { ausgeben(t); });
        });
}

Schreiber Tabellenbericht(Arbeitsplatz& platz, const Monatslauf& l) {
    // Uses the fixed table template; the heading is the month's name, a space and the year,
    // followed by the plant line.
    return Engine_pdf(platz, monat::kMonatstabelle_Vorlage, [&](bericht::Berichtsjob& job) {
        const Variablen v = Variablen_holen(platz, l);
        auto tabelle = monat::Monatstabelle_anlegen();
        monat::Monatstabelle_eintragen(tabelle, v.liste, v.werte, l.lauf.Monat,
                                       platz.sitzung.Dezimaltrenner);
        const monat::Tabellenkopf kopf{
            Monatsname(l.lauf.Monat) + " " + std::to_string(l.lauf.Jahr),
            monat::Monats_Anlagenzeile(platz.server_ini, platz.limits_ini)};
        monat::Monatstabelle_drucken(job, tabelle, l.lauf.Monat, kopf,
                                     [&](const std::string& t) { ausgeben(t); });
    });
}

// Draws the report directly, without a template job, and the protocol is passed by address.
Schreiber Einzelwerte(Arbeitsplatz& platz, const Monatslauf& l) {
    return [&platz, &l](const QString& datei) {
        return bericht::Monatsbericht_pdf(datei, platz.sitzung, platz.tavona_ini, platz.limits_ini,
                                          platz.server_ini, platz.anlage, l.lauf, l.m,
                                          &platz.protokoll);
    };
}

} // namespace

int Monatsbericht(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    // The shared month options are copied and extended with --pdf and --form, which only this
    // command takes.
    auto optionen = kMonatsoptionen;
    optionen.insert({"--pdf", "--form"});
    const Optionen o(args, optionen, kMonatsschalter);
    // The target path is made absolute against the current directory.
    const auto ziel = std::filesystem::absolute(o.pflicht("--pdf"));
    const std::string form = o.wert("--form").value_or("einzelwerte");
    if (form != "einzelwerte" && form != "kurz" && form != "tabellarisch")
        throw Aufruffehler("--form muss einzelwerte, tabellarisch oder kurz sein: " + form);
    // The month is evaluated, and stored with --speichern, before the writer is built and called,
    // so a failing evaluation throws before any file is written.
    const Monatslauf l(platz, o);
    Datei_schreiben(ziel, form == "kurz"           ? Kurzbericht(platz, l)
                          : form == "tabellarisch" ? Tabellenbericht(platz, l)
                                                   : Einzelwerte(platz, l));
    return 0;
}

} // namespace tavona::cli
