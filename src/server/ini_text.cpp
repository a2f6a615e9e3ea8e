/*
 * Gives an INI text held in memory a real file, so that IniDatei, which works on paths, can change
 * it. The constructor writes the bytes into a fresh temporary directory. Each setzen opens and
 * rewrites that file, inhalt reads it back whole, and the destructor removes the directory.
 */
#include "server/ini_text.h"

#include "core/ini_datei.h"
#include "server/datenbank.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace tavona::server {

IniText::IniText(std::string_view inhalt) {
    QTemporaryDir ordner;
    if (!ordner.isValid())
        throw Speicherfehler("Kein temporärer Ordner für eine Einstellungsdatei.");
    // The QTemporaryDir object ends with the constructor, but the directory must live as long as
    // the IniText; the destructor removes it instead.
    ordner.setAutoRemove(false);
    ordner_ = ordner.path().toStdString();
    datei_ = ordner_ / "datei.ini";
    std::ofstream(datei_, std::ios::binary) << inhalt;
}

IniText::~IniText() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
}

void IniText::setzen(const std::string& sektion, const std::string& schluessel,
                     const std::string& wert) {
    IniDatei ini(datei_);
    if (!ini.schreibe(sektion, schluessel, wert))
        throw Speicherfehler("Einstellungsdatei lässt sich nicht schreiben.");
}

std::string IniText::inhalt() const {
    std::ifstream ein(datei_, std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

} // namespace tavona::server
