#pragma once
// TLS for workstations outside the plant's network: the server's certificate
// (with its chain) and its private key from PEM files. The frames inside the
// encrypted stream are the plain protocol's.

#include <QSslConfiguration>

#include <filesystem>
#include <string>
#include <variant>

namespace tavona::server {

// The configuration the server encrypts its connections with, or a German
// message saying why the files will not do (unreadable, no PEM, a key that
// needs a pass phrase, no TLS library on this machine).
std::variant<QSslConfiguration, std::string> Tls_laden(const std::filesystem::path& zertifikat,
                                                       const std::filesystem::path& schluessel);

} // namespace tavona::server
