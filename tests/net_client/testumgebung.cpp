/*
 * Gives each test client its own temporary program folder and writes the scripted server's
 * address, port and the requested time-out into its TAVONA.INI.
 */
#include "testumgebung.h"

#include "core/tavona_ini.h"
#include "gemeinsam/protokolliert.h"

namespace tavona::test {

Testumgebung::Testumgebung(int timeout) {
    sitzung.Programmverzeichnis = tmp.pfad();
    ini.schreibe(tavona_ini::Server, "127.0.0.1");
    ini.schreibe(tavona_ini::Port, server.port());
    ini.schreibe(tavona_ini::TimeOut, timeout);
}

bool Testumgebung::protokolliert(const std::string& text) const {
    return test::protokolliert(protokoll, text);
}

} // namespace tavona::test
