#pragma once
// One server per data directory: the server holds an exclusive lock on
// "tavona-server.lock" while it runs. The kernel releases it when the process
// ends in any way, so a crash leaves no stale lock behind.

#include <filesystem>
#include <memory>

namespace tavona::server {

inline constexpr const char* kSperrdatei = "tavona-server.lock";

class Verzeichnissperre {
public:
    // Nothing when another process holds the lock; a `Speicherfehler` when the
    // lock file cannot be made.
    static std::unique_ptr<Verzeichnissperre> nehmen(const std::filesystem::path& verzeichnis);
    ~Verzeichnissperre();
    Verzeichnissperre(const Verzeichnissperre&) = delete;
    Verzeichnissperre& operator=(const Verzeichnissperre&) = delete;

private:
    explicit Verzeichnissperre(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace tavona::server
