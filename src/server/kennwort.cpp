/*
 * Derives and checks password keys with PBKDF2-SHA256 through Qt. A new password gets a fresh
 * random salt and a 32-byte key. A check derives again with the stored salt and rounds and
 * compares the result without an early exit.
 */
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
    // Unequal lengths return at once; for equal lengths every byte is combined, so the time does
    // not depend on where the first difference lies.
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

// Fills sixteen 32-bit words (64 bytes) from the system generator and keeps the first `bytes`; the
// callers here ask for 16 or 32.
std::string zufall(int bytes) {
    std::array<quint32, 16> worte;
    QRandomGenerator::system()->fillRange(worte.data(), worte.size());
    return std::string(reinterpret_cast<const char*>(worte.data()), std::size_t(bytes));
}

} // namespace

Kennwortpruefwert Kennwort_ableiten(std::string_view kennwort) {
    Kennwortpruefwert wert;
    wert.salz = zufall(kSalzBytes);
    wert.schluessel = ableiten(kennwort, wert.salz, wert.runden);
    return wert;
}

const Kennwortpruefwert& Kennwort_attrappe() {
    // Built once per process from random bytes and the default rounds, so checking against it
    // costs a full derivation.
    static const Kennwortpruefwert wert{zufall(kSalzBytes), zufall(kSchluesselBytes)};
    return wert;
}

bool Kennwort_passt(std::string_view kennwort, const Kennwortpruefwert& wert) {
    // A record with rounds below 1 is refused without deriving anything.
    if (wert.runden < 1)
        return false;
    return gleich(ableiten(kennwort, wert.salz, wert.runden), wert.schluessel);
}

} // namespace tavona::server
