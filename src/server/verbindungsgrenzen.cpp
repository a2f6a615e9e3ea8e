/*
 * Parses a comma-separated allow-list of networks, tests a peer address against it, and maps
 * IPv4-mapped peers to plain IPv4 first so both sides compare alike.
 */
#include "server/verbindungsgrenzen.h"

#include <QString>

#include <algorithm>

namespace tavona::server {

std::optional<std::vector<Netz>> Netze_lesen(const std::string& text) {
    std::vector<Netz> netze;
    // Empty parts such as a trailing comma are skipped, but one malformed part fails the whole
    // list rather than being dropped.
    for (const QString& teil : QString::fromStdString(text).split(',', Qt::SkipEmptyParts)) {
        QString t = teil.trimmed();
        if (!t.contains('/')) {
            const QHostAddress einzeln(t);
            if (einzeln.isNull())
                return std::nullopt;
            t += einzeln.protocol() == QAbstractSocket::IPv4Protocol ? "/32" : "/128";
        }
        const Netz netz = QHostAddress::parseSubnet(t);
        if (netz.first.isNull())
            return std::nullopt;
        netze.push_back(netz);
    }
    // A text without any part gives nothing, so an empty list never reaches `erlaubt`, where empty
    // would let every address in.
    if (netze.empty())
        return std::nullopt;
    return netze;
}

bool Adresse_erlaubt(const std::vector<Netz>& erlaubt, const QHostAddress& adresse) {
    const QHostAddress a = Gegenstelle(adresse);
    return erlaubt.empty() || std::any_of(erlaubt.begin(), erlaubt.end(),
                                          [&](const Netz& n) { return a.isInSubnet(n); });
}

QHostAddress Gegenstelle(const QHostAddress& adresse) {
    bool ipv4 = false;
    // `ipv4` is set for plain and IPv4-mapped addresses; any other IPv6 address comes back
    // unchanged.
    const quint32 v4 = adresse.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4) : adresse;
}

} // namespace tavona::server
