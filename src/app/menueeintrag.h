#pragma once
// An entry of the main window's menus; without an action it is visibly
// disabled, since its function is not built yet.

#include <QAction>
#include <QMenu>
#include <functional>

namespace tavona::app {

inline QAction* eintrag(QMenu* menue, const char* titel, std::function<void()> aktion = {}) {
    QAction* a = menue->addAction(QString::fromUtf8(titel));
    if (aktion)
        QObject::connect(a, &QAction::triggered, menue, [aktion] { aktion(); });
    else
        a->setEnabled(false);
    return a;
}

} // namespace tavona::app
