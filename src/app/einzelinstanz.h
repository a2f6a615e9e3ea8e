#pragma once
// The marker "$aktiv" in the program folder: one client per folder. The marker
// is a lock held by the running process, so the lock of a process that died is
// recognised as stale and taken over instead of blocking every later start.

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>

namespace tavona::app {

class Instanzmarke {
public:
    static constexpr const char* kName = "$aktiv";

    explicit Instanzmarke(const std::filesystem::path& programmverzeichnis);
    ~Instanzmarke();

    // False when another running client holds the marker; the marker then
    // counts as foreign and is never removed by this process.
    bool erwerben();
    bool fremd() const { return fremd_; }
    QString pfad() const { return pfad_; }
    // Gives the marker up (the start is abandoned or the program ends).
    void freigeben();

private:
    QString pfad_;
    std::unique_ptr<QLockFile> sperre_;
    bool fremd_ = false;
};

} // namespace tavona::app
