#pragma once
// "  Was ist neu ?": what this version brings, as plain text.

#include <QDialog>

class QPlainTextEdit;

namespace tavona::app {

class Neuigkeiten_Fenster : public QDialog {
    Q_OBJECT
public:
    explicit Neuigkeiten_Fenster(QWidget* eltern = nullptr);

    QPlainTextEdit* Text() const { return text_; }

private:
    QPlainTextEdit* text_;
};

} // namespace tavona::app
