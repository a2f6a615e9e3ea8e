#include "app/einzelinstanz.h"

namespace tavona::app {

Instanzmarke::Instanzmarke(const std::filesystem::path& programmverzeichnis)
    : pfad_(QString::fromStdString((programmverzeichnis / kName).string())),
      sperre_(std::make_unique<QLockFile>(pfad_)) {
    // Only a dead owner makes the marker stale, never its age.
    sperre_->setStaleLockTime(0);
}

Instanzmarke::~Instanzmarke() {
    freigeben();
}

bool Instanzmarke::erwerben() {
    if (sperre_->tryLock(0))
        return true;
    fremd_ = true;
    return false;
}

void Instanzmarke::freigeben() {
    if (!fremd_ && sperre_->isLocked())
        sperre_->unlock();
}

} // namespace tavona::app
