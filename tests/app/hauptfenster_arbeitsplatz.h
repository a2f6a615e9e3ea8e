#pragma once
// One workstation for the main window tests: its folder, settings pointing to
// the test server, scripted boxes, and the windows.

#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "core/tavona_ini.h"
#include "core/ui/meldungen_fenster.h"
#include "core/ui/passwort_dialog.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace tavona::test {

inline bool enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// The log-on dialog that the next protected command opens, answered with
// this user and password.
inline void anmelden_als(const char* benutzer, const char* kennwort) {
    wenn_offen<TPasswordDlg>([=](TPasswordDlg& d) {
        d.edUser()->setText(QString::fromLatin1(benutzer));
        d.Password()->setText(QString::fromLatin1(kennwort));
        d.OKBtn()->click();
    });
}

// The menu entry of a window with this caption.
inline QAction* Menueeintrag(const QWidget& fenster, const char* titel) {
    for (auto* aktion : fenster.findChildren<QAction*>())
        if (aktion->text() == QString::fromUtf8(titel))
            return aktion;
    return nullptr;
}

// A button of a window by its caption.
inline QPushButton* Knopf(QWidget& fenster, const char* text) {
    for (QPushButton* k : fenster.findChildren<QPushButton*>())
        if (k->text() == QString::fromUtf8(text))
            return k;
    return nullptr;
}

// The menu of a button (by object name) and an entry of a menu (by caption).
inline QMenu* Menue(QPushButton* knopf, const char* name) {
    return knopf->findChild<QMenu*>(QString::fromLatin1(name));
}
inline QAction* Eintrag(QMenu* menue, const QString& text) {
    for (QAction* a : menue->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

struct Arbeitsplatz {
    explicit Arbeitsplatz(std::uint16_t port, bool schon_verbunden = true) {
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        ini.schreibe(tavona_ini::Server, "127.0.0.1");
        ini.schreibe(tavona_ini::Port, port);
        ini.schreibe(tavona_ini::TimeOut, 5);
        ini.schreibe(tavona_ini::QuittiereWechsel, true);
        ini.schreibe(tavona_ini::Exportverzeichnis(), (ordner / "export").string() + "/");
        // The tips of the first start would wait for a click when the window shows.
        ini.schreibe(tavona_ini::Tips, "Nein");
        if (schon_verbunden)
            ini.schreibe(tavona_ini::PASS1, tavona_ini::kVerbunden);
    }
    void starten() {
        anwendung = std::make_unique<app::Anwendung>(ordner.pfad(), dialoge);
        meldungen = std::make_unique<TFo_Meldungen>(anwendung->protokoll);
        fenster = std::make_unique<app::TForm1>(*anwendung, *meldungen);
    }
    // Starts and shows the main window as the program's start does; false
    // when the start-up failed or the window did not show.
    bool oeffnen() {
        starten();
        if (!fenster->FormCreate())
            return false;
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }

    TempVerzeichnis ordner;
    SkriptDialoge dialoge;
    std::unique_ptr<app::Anwendung> anwendung;
    std::unique_ptr<TFo_Meldungen> meldungen;
    std::unique_ptr<app::TForm1> fenster;
};

} // namespace tavona::test
