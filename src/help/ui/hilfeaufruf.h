#pragma once
// How the help is reached: the menu entry "Programm" -> "Hilfe" and the key F1
// in any window of the program. There is one help window at a time; F1 opens
// it on the topic of the window in front (the first of the focused control,
// its window and the windows that opened it that has a topic).

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <vector>

class QWidget;

namespace tavona {
class Dialoge;
}

namespace tavona::hilfe {

class TFo_Hilfe;

class Hilfeaufruf : public QObject {
    Q_OBJECT
public:
    // Listens to F1 in the whole program while it lives. "hilfe.ini" is taken
    // from the workstation's `programmverzeichnis` when it has one, else from
    // the folder the program is installed in.
    Hilfeaufruf(Dialoge& dialoge, std::filesystem::path programmverzeichnis, QWidget* hauptfenster);

    // The help on the topic that "hilfe.ini" selects ("index").
    void oeffnen();
    // The help on the topic of the window that holds `steuerelement`.
    void oeffnen_fuer(QWidget* steuerelement);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    TFo_Hilfe& Fenster_ueber(QWidget* fenster);
    static void zeigen(TFo_Hilfe& hilfe);

    Dialoge& dialoge_;
    std::vector<std::filesystem::path> ordner_;
    QWidget* hauptfenster_;
    QPointer<TFo_Hilfe> fenster_;
};

} // namespace tavona::hilfe
