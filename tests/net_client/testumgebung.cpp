#include "testumgebung.h"

#include "core/tavona_ini.h"

#include <algorithm>

namespace tavona::test {

Testumgebung::Testumgebung(int timeout) {
    sitzung.Programmverzeichnis = tmp.pfad();
    ini.schreibe(tavona_ini::Server, "127.0.0.1");
    ini.schreibe(tavona_ini::Port, server.port());
    ini.schreibe(tavona_ini::TimeOut, timeout);
}

bool Testumgebung::protokolliert(const std::string& text) const {
    return std::any_of(protokoll.zeilen().begin(), protokoll.zeilen().end(),
                       [&](const std::string& zeile) { return zeile.ends_with(text); });
}

} // namespace tavona::test
