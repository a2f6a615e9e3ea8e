#include "server/kennwort.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

namespace tavona::server {
namespace {

constexpr int kSalzBytes = 16;
constexpr int kSchluesselBytes = 32;

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string ableiten(std::string_view kennwort, std::string_view salz, int runden) {
    const QByteArray s = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, bytes(kennwort), bytes(salz), runden, kSchluesselBytes);
    return s.toStdString();
}

// Takes equally long for every wrong byte position.
bool gleich(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

} // namespace

Kennwortpruefwert Kennwort_ableiten(std::string_view kennwort) {
    std::array<quint32, kSalzBytes / 4> zufall;
    QRandomGenerator::system()->fillRange(zufall.data(), zufall.size());
    Kennwortpruefwert wert;
    wert.salz.assign(reinterpret_cast<const char*>(zufall.data()), kSalzBytes);
    wert.schluessel = ableiten(kennwort, wert.salz, wert.runden);
    return wert;
}

bool Kennwort_passt(std::string_view kennwort, const Kennwortpruefwert& wert) {
    if (wert.runden < 1)
        return false;
    return gleich(ableiten(kennwort, wert.salz, wert.runden), wert.schluessel);
}

} // namespace tavona::server
