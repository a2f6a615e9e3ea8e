/*
 * Takes an exclusive flock on the lock file in a data directory and keeps the descriptor open for
 * the object's lifetime; the destructor closes it, which drops the lock.
 */
#include "server/verzeichnissperre.h"

#include "server/datenbank.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavona::server {

std::unique_ptr<Verzeichnissperre>
Verzeichnissperre::nehmen(const std::filesystem::path& verzeichnis) {
    const int fd = ::open((verzeichnis / kSperrdatei).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Speicherfehler("Die Sperrdatei " + (verzeichnis / kSperrdatei).string() +
                             " lässt sich nicht anlegen: " + std::strerror(errno));
    // LOCK_NB makes a held lock fail at once. The descriptor is closed and null returned, so
    // callers can tell "busy" apart from a thrown failure.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<Verzeichnissperre>(new Verzeichnissperre(fd));
}

Verzeichnissperre::~Verzeichnissperre() {
    ::close(fd_);
}

} // namespace tavona::server
