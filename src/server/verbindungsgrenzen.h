#pragma once
// What the server allows a workstation's connection: how many at once, in
// all and from one address, from which networks, and how long a message may
// take to arrive in full.

#include <QHostAddress>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavona::server {

using Netz = std::pair<QHostAddress, int>;

struct Verbindungsgrenzen {
    int gesamt = 200;
    int je_adresse = 50;
    // A message begun and not complete within this time ends its connection.
    std::chrono::milliseconds rahmenfrist = std::chrono::seconds(30);
    // Empty: any address may connect.
    std::vector<Netz> erlaubt;
};

// "192.168.10.0/24,10.1.2.3" as networks (an address alone is a network of
// one); nothing when a part is not a network.
std::optional<std::vector<Netz>> Netze_lesen(const std::string& text);

bool Adresse_erlaubt(const std::vector<Netz>& erlaubt, const QHostAddress& adresse);

// The peer address as one key for all its connections: an IPv4 workstation
// reaching a dual-stack socket counts as its IPv4 address.
QHostAddress Gegenstelle(const QHostAddress& adresse);

} // namespace tavona::server
