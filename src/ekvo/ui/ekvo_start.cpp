/*
 * Entry points from the main window for the self-monitoring reports. EKVO_einstellen fetches the
 * configuration file from the server, lets the user edit it in TFo_EKVO_Hessen and sends it back.
 * EKVO_waehlen offers the years of the diary range and dispatches by state to EKVO_Hessen, the
 * optional Eigenueberwachung callback or DaBay_Bayern. EKVO_Hessen gathers the year's months into
 * the statistics file before opening the report window. DaBay_Bayern prepares the data and then
 * starts the external program.
 */
#include "ekvo/ui/ekvo_start.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/dateiabruf.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "ekvo/dabay_bereitstellung.h"
#include "ekvo/ekvo_konfiguration.h"
#include "ekvo/ui/ekvo1ber_fenster.h"
#include "ekvo/ui/ekvo_hessen_fenster.h"
#include "ekvo/ui/ekvo_wahl_fenster.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cmath>

namespace tavona::ekvo {
namespace {

// Narrows the start context to the members the month reader needs.
monat::Monatsumgebung Monatsumgebung(const EKVO_Start& s) {
    return {s.u.sitzung, s.u.server, s.u.dialoge, s.u.protokoll, s.u.tavona_ini, s.u.uhr};
}

bool Programm_starten(const std::filesystem::path& programm,
                      const std::filesystem::path& verzeichnis) {
    QProcess prozess;
    prozess.setProgram(QString::fromStdString(programm.string()));
    prozess.setWorkingDirectory(QString::fromStdString(verzeichnis.string()));
    // The program is started detached, so it keeps running apart from this process; false means it
    // could not be started.
    return prozess.startDetached();
}

// A second with the event loop running.
void Sekunde_warten() {
    // A local event loop keeps the windows responsive during the wait instead of blocking the
    // thread.
    QEventLoop schleife;
    QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
    schleife.exec();
}

} // namespace

void EKVO_einstellen(const EKVO_Start& s) {
    if (!s.darf(Recht::Parameter_Indizes_einstellen))
        return;
    katalog::Katalogumgebung u = s.u;
    const auto abruf = katalog::Datei_holen(u, "CX", kKonfigurationsdatei);
    // Only a network failure stops here; the dialog still opens when the server had no file.
    if (abruf.Netzfehler)
        return;
    TFo_EKVO_Hessen fenster(s.anlage.katalog, abruf.pfad, s.u.dialoge, s.u.protokoll, s.eltern);
    fenster.exec();
    std::error_code ec;
    // The file is sent back whenever it exists locally after the dialog, whether or not anything
    // was changed.
    if (!std::filesystem::exists(abruf.pfad, ec))
        return;
    s.u.server.daten().Transferdatei = kKonfigurationsdatei;
    s.u.server.ServerBefehl("WX", s.u.sitzung.Anlagenkennung, s.u.sitzung.aktuelles_Datum);
}

void EKVO_waehlen(const EKVO_Start& s) {
    const auto& fenster = s.u.server.daten().DataInfo;
    // The years come from the server's data window; floor drops the time of day before the date is
    // decoded.
    const int erstes = Datum_dekodieren(std::floor(fenster.MinDatum)).jahr;
    const int letztes = Datum_dekodieren(std::floor(fenster.MaxDatum)).jahr;
    TFo_EKVO_Wahl wahl(erstes, letztes, s.eltern);
    wahl.exec();
    // Cancelling, or choosing no year, leaves Jahr() at -1, below 2000, so nothing is made.
    if (wahl.Jahr() < 2000)
        return;
    switch (wahl.Land()) {
    case kHessen:
        EKVO_Hessen(s, wahl.Jahr());
        break;
    case kRheinland_Pfalz:
        if (s.Eigenueberwachung)
            s.Eigenueberwachung(wahl.Jahr());
        else
            s.u.dialoge.meldung("Die Eigenüberwachung Online ist an diesem Arbeitsplatz nicht "
                                "eingerichtet.");
        break;
    case kBayern:
        DaBay_Bayern(s, wahl.Jahr());
        break;
    // A missing state choice gives -1 and ends here.
    default:
        break;
    }
}

void EKVO_Hessen(const EKVO_Start& s, int jahr) {
    try {
        katalog::Katalogumgebung u = s.u;
        // The result of this fetch is not checked; the report window loads the configuration
        // itself when shown.
        katalog::Datei_holen(u, "CX", kKonfigurationsdatei);
        auto mu = Monatsumgebung(s);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The dates 1 December and 1 January of jahr bound the months that are read into the
        // statistics file.
        const int ergebnis = monat::Lese_Monate(mu, monat::kStatdat, Datum_kodieren(jahr, 12, 1),
                                                Datum_kodieren(jahr, 1, 1));
        QApplication::restoreOverrideCursor();
        // A negative result is an error code and is shown to the user.
        if (ergebnis < 0) {
            s.u.dialoge.meldung("Monate_Lesen : Fehler = " + std::to_string(ergebnis));
            return;
        }
        TFo_EKVO1ber fenster(s.u, s.anlage, jahr, s.Teilanlage, s.eltern);
        fenster.exec();
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        s.u.dialoge.meldung("Fehler 1 in TForm1.Hessen2Click");
    }
}

void DaBay_Bayern(const EKVO_Start& s, int jahr) {
    try {
        auto mu = Monatsumgebung(s);
        const bool allstat = s.u.limits_ini.lies(limits_ini::DaBay_AllStat);
        // Nothing is started unless the provision reports that it is complete.
        if (!dabay::DaBay_bereitstellen(mu, jahr, s.Teilanlage, allstat).vollstaendig)
            return;
        const auto& verzeichnis = s.u.sitzung.Programmverzeichnis;
        // The starter gets the process launch and the one-second wait as callbacks.
        dabay::DaBay_starten(
            s.u.dialoge, dabay::DaBay_Programm(s.u.tavona_ini, verzeichnis),
            [&](const std::filesystem::path& p) { return Programm_starten(p, verzeichnis); },
            Sekunde_warten);
    } catch (const std::exception&) {
        s.u.protokoll.InfoMeldung("Fehler ! StartDaBay");
    }
}

} // namespace tavona::ekvo
