#pragma once
// What the client does with one complete reply of the server: files saved in
// the program folder, day records, report records, the date window, the
// rights level, and the server's own notifications ("XX"). A faulty reply is
// logged with `MeldungRoh`, which marks the command as failed.

#include "net/protokoll/nachrichtenleser.h"

namespace tavona {
class Protokoll;
struct Serverdaten;
struct Sitzung;
} // namespace tavona

namespace tavona::net {

void CliSocketDataComplete(const Nachricht& nachricht, Serverdaten& daten, Sitzung& sitzung,
                           Protokoll& protokoll);

} // namespace tavona::net
