#include "server/lokale_kennung.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace tavona::server {

bool Lokale_Kennung_halten(QObject* eltern) {
    auto* kennung = new QLocalServer(eltern);
    kennung->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!kennung->listen(kLokaleKennung)) {
        delete kennung;
        return false;
    }
    // Whoever asks only wants to know that the name is taken.
    QObject::connect(kennung, &QLocalServer::newConnection, kennung, [kennung] {
        while (QLocalSocket* s = kennung->nextPendingConnection()) {
            s->close();
            s->deleteLater();
        }
    });
    return true;
}

} // namespace tavona::server
