#pragma once
// Modal windows in window tests: `exec()` waits in its own event loop, so the
// test prepares the steps that run once the window is open.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace tavona::test {

// Runs `schritt` on the next modal dialog of type T as soon as it shows
// (looked for every 10 ms, given up after `frist` ms; generous, because a
// loaded test machine may take seconds to open a window that fetches files). A dialog the step
// leaves open (a failed check returns early) is closed, so the test goes on.
template <typename T> void wenn_offen(std::function<void(T&)> schritt, int frist = 30000) {
    auto* takt = new QTimer;
    QObject::connect(takt, &QTimer::timeout, [takt, uebrig = frist / 10, schritt]() mutable {
        auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!fenster && --uebrig > 0)
            return;
        takt->stop();
        takt->deleteLater();
        if (!fenster)
            return;
        schritt(*fenster);
        if (fenster->isVisible())
            static_cast<QDialog*>(fenster)->done(QDialog::Rejected);
    });
    takt->start(10);
}

} // namespace tavona::test
