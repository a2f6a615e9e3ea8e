/*
 * Builds the server's TLS configuration from two PEM files, checking step by step and returning
 * the first problem as a German message in the variant instead of throwing. The certificate file
 * may hold a whole chain, which is set as the local chain. The key is tried as each algorithm in
 * turn. Peer verification is off, so clients connect without certificates.
 */
#include "server/tls.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include <optional>

namespace tavona::server {
namespace {

std::optional<QByteArray> lesen(const std::filesystem::path& pfad) {
    QFile datei(QString::fromStdString(pfad.string()));
    // A file that cannot be opened gives nothing, which the caller reports as unreadable.
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll();
}

// The key's algorithm is not named in every PEM header, so each is tried.
QSslKey schluessel_lesen(const QByteArray& pem) {
    // Tried as RSA, then EC, then DSA; the first that parses is used, and a null key means none
    // did, which includes a key that needs a pass phrase since none is given.
    for (const auto art : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa})
        if (QSslKey schluessel(pem, art, QSsl::Pem, QSsl::PrivateKey); !schluessel.isNull())
            return schluessel;
    return {};
}

} // namespace

std::variant<QSslConfiguration, std::string> Tls_laden(const std::filesystem::path& zertifikat,
                                                       const std::filesystem::path& schluessel) {
    // Checked first, so a missing TLS library is not reported as a file problem.
    if (!QSslSocket::supportsSsl())
        return std::string("TLS ist auf diesem Rechner nicht verfügbar (OpenSSL fehlt).");
    const auto zertifikat_pem = lesen(zertifikat);
    if (!zertifikat_pem)
        return "Das TLS-Zertifikat " + zertifikat.string() + " lässt sich nicht lesen.";
    const auto kette = QSslCertificate::fromData(*zertifikat_pem, QSsl::Pem);
    if (kette.isEmpty())
        return "Das TLS-Zertifikat " + zertifikat.string() + " enthält kein PEM-Zertifikat.";
    const auto schluessel_pem = lesen(schluessel);
    if (!schluessel_pem)
        return "Der TLS-Schlüssel " + schluessel.string() + " lässt sich nicht lesen.";
    const QSslKey privat = schluessel_lesen(*schluessel_pem);
    if (privat.isNull())
        return "Der TLS-Schlüssel " + schluessel.string() +
               " enthält keinen PEM-Schlüssel ohne Kennwort.";
    // Starts from the default configuration so every setting not changed below keeps Qt's default.
    QSslConfiguration konfiguration = QSslConfiguration::defaultConfiguration();
    konfiguration.setLocalCertificateChain(kette);
    konfiguration.setPrivateKey(privat);
    // Workstations log on with "PP"; they bring no certificate of their own.
    konfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return konfiguration;
}

} // namespace tavona::server
