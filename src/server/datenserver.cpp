#include "server/datenserver.h"

#include "core/kalender.h"
#include "core/uhr.h"
#include "net/protokoll/befehle.h"
#include "server/anfragenprotokoll.h"
#include "server/antwort.h"
#include "server/datenbank.h"
#include "server/namen.h"
#include "server/tagebuch.h"
#include "server/verbindung.h"

#include <QTcpSocket>

#include <cmath>

namespace tavona::server {
namespace {

constexpr int kPruefabstandMs = 60 * 1000;

} // namespace

Datenserver::Datenserver(Befehlsverarbeitung& verarbeitung, Tagebuch& tagebuch, const Uhr& uhr,
                         Anfragenprotokoll& protokoll, QObject* eltern)
    : QObject(eltern), verarbeitung_(verarbeitung), tagebuch_(tagebuch), uhr_(uhr),
      protokoll_(protokoll) {
    connect(&server_, &QTcpServer::newConnection, this, &Datenserver::annehmen);
    connect(&tageswechsel_, &QTimer::timeout, this, &Datenserver::tageswechsel_pruefen);
    tageswechsel_.start(kPruefabstandMs);
}

bool Datenserver::starten(const QHostAddress& adresse, quint16 port) {
    return server_.listen(adresse, port);
}

void Datenserver::tageswechsel_pruefen() {
    const double heute = std::floor(uhr_.jetzt());
    try {
        for (int anlage : tagebuch_.fortschreiben(std::int64_t(heute))) {
            protokoll_.schreiben(Anlagenkennung(anlage) + "  Tagebuch bis " +
                                 Datum_formatieren(heute) + " verlängert");
            mitteilen(
                Mitteilung_bauen(net::kDate, Anlagenkennung(anlage), Datum_formatieren(heute)));
        }
    } catch (const Speicherfehler& f) {
        // The next check tries again.
        protokoll_.schreiben(std::string("Tageswechsel: ") + f.what());
    }
}

void Datenserver::annehmen() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto* verbindung = new Verbindung(socket, verarbeitung_, protokoll_, this);
        connect(verbindung, &Verbindung::mitteilung, this, &Datenserver::mitteilen);
    }
}

void Datenserver::mitteilen(const std::string& nachricht) {
    for (Verbindung* v : findChildren<Verbindung*>(Qt::FindDirectChildrenOnly))
        v->senden(nachricht);
}

} // namespace tavona::server
