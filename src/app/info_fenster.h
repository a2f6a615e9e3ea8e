#pragma once
// "Information": the program, its version, the plant and the server this
// workstation works with, and who is logged on. It closes itself after ten
// seconds. At program start the same window is the splash.

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace tavona::app {

class Info_Fenster : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAnzeigedauer = 10000; // ms
    static constexpr int kStartdauer = 8000;    // ms after the start-up

    explicit Info_Fenster(QWidget* eltern = nullptr);

    // Shows the window with these lines, unless it is open already: then it
    // only comes to the front and keeps its time.
    void zeigen(const QStringList& zeilen);

    // The splash: shown and painted at once, before the main window exists.
    void Start_zeigen();
    // Closes the splash `millisekunden` after the start-up or as soon as the
    // main window becomes active, whichever comes first.
    void Start_beenden(QWidget* hauptfenster, int millisekunden = kStartdauer);

    QLabel* Text() const { return text_; }
    QTimer& Zeitgeber() { return schliessen_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLabel* text_;
    QPointer<QWidget> hauptfenster_;
    QTimer schliessen_;
};

} // namespace tavona::app
