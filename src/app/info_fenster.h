#pragma once
// "Information": the program, its version, the plant and the server this
// workstation works with, and who is logged on. It closes itself after ten
// seconds.

#include <QDialog>
#include <QTimer>

class QLabel;

namespace tavona::app {

class Info_Fenster : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAnzeigedauer = 10000; // ms

    explicit Info_Fenster(QWidget* eltern = nullptr);

    // Shows the window with these lines, unless it is open already: then it
    // only comes to the front and keeps its time.
    void zeigen(const QStringList& zeilen);

    QLabel* Text() const { return text_; }
    QTimer& Zeitgeber() { return schliessen_; }

private:
    QLabel* text_;
    QTimer schliessen_;
};

} // namespace tavona::app
