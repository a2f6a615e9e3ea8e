#include "help/ui/hilfeaufruf.h"

#include "help/fensterhilfe.h"
#include "help/ui/hilfe_fenster.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <string>

namespace tavona::hilfe {
namespace {

std::optional<std::string> Thema_von(const QObject& objekt) {
    if (const auto dokument = Dokument_fuer_Fenster(objekt.metaObject()->className()))
        return std::string(*dokument);
    if (const auto dokument = Dokument_fuer_Fenster(objekt.objectName().toStdString()))
        return std::string(*dokument);
    return std::nullopt;
}

// From the control outwards: its parents, its window, the window that opened it.
std::optional<std::string> Thema_fuer(const QWidget* steuerelement) {
    for (const QWidget* w = steuerelement; w; w = w->parentWidget())
        if (auto thema = Thema_von(*w))
            return thema;
    return std::nullopt;
}

} // namespace

Hilfeaufruf::Hilfeaufruf(Dialoge& dialoge, std::filesystem::path programmverzeichnis,
                         QWidget* hauptfenster)
    : QObject(hauptfenster),
      dialoge_(dialoge), ordner_{std::move(programmverzeichnis),
                                 QCoreApplication::applicationDirPath().toStdString()},
      hauptfenster_(hauptfenster) {
    QCoreApplication::instance()->installEventFilter(this);
}

void Hilfeaufruf::oeffnen() {
    zeigen(Fenster_ueber(hauptfenster_));
}

void Hilfeaufruf::oeffnen_fuer(QWidget* steuerelement) {
    // A menu that is open is no window to stand on: the help goes over the
    // window the menu belongs to.
    QWidget* fenster = steuerelement->window();
    while (fenster->windowType() == Qt::Popup && fenster->parentWidget())
        fenster = fenster->parentWidget()->window();
    TFo_Hilfe& hilfe = Fenster_ueber(fenster);
    if (const auto thema = Thema_fuer(steuerelement))
        hilfe.Thema_waehlen(*thema);
    zeigen(hilfe);
}

void Hilfeaufruf::zeigen(TFo_Hilfe& hilfe) {
    hilfe.show();
    hilfe.raise();
    hilfe.activateWindow();
}

// The help window belongs to the window it is called from: over a modal
// dialog it must be that dialog's child to take clicks.
TFo_Hilfe& Hilfeaufruf::Fenster_ueber(QWidget* fenster) {
    if (fenster_ && fenster_->parentWidget() != fenster)
        delete fenster_;
    if (!fenster_) {
        fenster_ = new TFo_Hilfe(dialoge_, ordner_, fenster);
        fenster_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *fenster_;
}

bool Hilfeaufruf::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress || !ziel->isWidgetType())
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier || taste->isAutoRepeat())
        return false;
    auto* steuerelement = static_cast<QWidget*>(ziel);
    if (steuerelement->window() != fenster_.data())
        oeffnen_fuer(steuerelement);
    return true;
}

} // namespace tavona::hilfe
