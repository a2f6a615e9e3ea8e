#pragma once
// The boxes of a run without a user: every text goes to stderr, every
// question is answered "Nein", every input box is cancelled.

#include "core/dialoge.h"

namespace tavona::cli {

class Stderr_Dialoge : public Dialoge {
public:
    void meldung(const std::string& text) override;
    void warnung(const std::string& text) override;
    bool frage(const std::string& text) override;
    Antwort frage3(const std::string& text) override;
    std::optional<std::string> eingabe(const std::string& titel, const std::string& frage,
                                       const std::string& vorgabe) override;
};

// The text with CR LF line ends as the terminal wants it.
void ausgeben(const std::string& text);

} // namespace tavona::cli
