#pragma once
// `Tagesprotokoll_LL`: the daily protocol (one day) or blank daily forms
// (n days) through the report engine with the templates TAVONA.INI names,
// shown in the preview. The day values come from the data server.

#include "report/qt/vorlagendatei.h"

#include <QString>

#include <filesystem>
#include <string>

class QWidget;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
class Server;
struct Sitzung;
} // namespace tavona
namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::bericht {

struct Formularumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
    const katalog::Anlagenkatalog& anlage;
};

enum class Formularart { Tagesprotokoll, Vordruck };

// The whole run with its dialogs. `pdf`: written there instead of the
// preview (no start-date dialog: the shown day, one copy). False when the
// run was cancelled or failed.
bool Tagesprotokoll_LL(const Formularumgebung& u, Formularart art, QWidget* eltern,
                       const QString& pdf = {});

} // namespace tavona::bericht
