/*
 * Binds the Dialoge interface to one parent widget, over which every box and input dialog opens.
 */
#pragma once
// The core's message boxes and questions as real Qt dialogs.

#include "core/dialoge.h"

class QWidget;

namespace tavona {

class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern = nullptr) : eltern_(eltern) {}

    void meldung(const std::string& text) override;
    void warnung(const std::string& text) override;
    bool frage(const std::string& text) override;
    Antwort frage3(const std::string& text) override;
    std::optional<std::string> eingabe(const std::string& titel, const std::string& frage,
                                       const std::string& vorgabe) override;

private:
    // Not deleted here; null opens the boxes as top-level windows.
    QWidget* eltern_;
};

} // namespace tavona
