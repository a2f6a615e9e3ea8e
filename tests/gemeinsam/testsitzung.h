#pragma once
// The process state of a workstation in the core tests: its folder is the
// test's temporary folder, plant 1 is current, `tag` is the shown day.

#include "core/sitzung.h"

#include "gemeinsam/temp_verzeichnis.h"

namespace tavona::test {

inline Sitzung Testsitzung(const TempVerzeichnis& ordner, double tag = 0.0) {
    Sitzung s;
    s.Programmverzeichnis = ordner.pfad();
    s.Anlagenkennung = "@_ANL1";
    s.aktuelles_Datum = tag;
    return s;
}

} // namespace tavona::test
