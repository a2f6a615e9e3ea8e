// The workstation client: shows the splash, creates the log, the message
// window and the main window (whose creation runs the start-up), then runs
// the event loop.

#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "app/info_fenster.h"
#include "core/dateien.h"
#include "core/ui/meldungen_fenster.h"
#include "core/ui/qt_dialoge.h"
#include "core/ui/sprache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <iostream>

// Order matters. The directory is found before any window exists, and the splash is shown before
// the start-up work. The main window is created after the log and message window it uses.
int main(int argc, char** argv) {
    QApplication programm(argc, argv);
    tavona::Deutsch_einrichten(programm);
    QApplication::setApplicationDisplayName(QStringLiteral("TAVONA-Betriebstagebuch Version 8"));

    QCommandLineParser optionen;
    optionen.setApplicationDescription(QStringLiteral("TAVONA - Betriebstagebuch für Kläranlagen"));
    optionen.addHelpOption();
    const QCommandLineOption verzeichnis(QStringLiteral("verzeichnis"),
                                         QStringLiteral("Programmverzeichnis (Arbeitskopien, "
                                                        "TAVONA.INI, Protokoll)."),
                                         QStringLiteral("DIR"));
    optionen.addOption(verzeichnis);
    // process handles --help itself and ends the program on invalid options.
    optionen.process(programm);

    std::optional<std::string> vorgabe;
    if (optionen.isSet(verzeichnis))
        vorgabe = optionen.value(verzeichnis).toStdString();
    // Without --verzeichnis the directory is determined with no preset. If none is found, the
    // program exits with 1 before any window appears.
    const auto programmverzeichnis = tavona::Programmverzeichnis_bestimmen(vorgabe);
    if (!programmverzeichnis) {
        std::cerr << "Kein beschreibbares Programmverzeichnis gefunden.\n";
        return 1;
    }

    tavona::app::Info_Fenster startbild;
    startbild.Start_zeigen();

    tavona::QtDialoge dialoge;
    tavona::app::Anwendung anwendung(*programmverzeichnis, dialoge);
    // Declared after anwendung, so it is destroyed before the log it uses.
    tavona::TFo_Meldungen meldungen(anwendung.protokoll);
    tavona::app::TForm1 hauptfenster(anwendung, meldungen);
    // FormCreate runs the start-up. On failure main returns 1, and the splash is destroyed with
    // the stack.
    if (!hauptfenster.FormCreate())
        return 1;
    // The splash closes after kStartdauer or when the main window becomes active.
    startbild.Start_beenden(&hauptfenster);
    hauptfenster.show();
    return programm.exec();
}
