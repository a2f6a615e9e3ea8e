#pragma once
// The core's way to show a message box or ask the user. The GUI answers with
// real boxes; tests answer with a scripted fake that records every text.

#include <optional>
#include <string>

namespace tavona {

enum class Antwort { Ja, Nein, Abbrechen };

class Dialoge {
public:
    virtual ~Dialoge() = default;
    virtual void meldung(const std::string& text) = 0;
    virtual void warnung(const std::string& text) = 0;
    // Ja/Nein question; true for "Ja".
    virtual bool frage(const std::string& text) = 0;
    virtual Antwort frage3(const std::string& text) = 0;
    // Input box; nothing when the user cancels.
    virtual std::optional<std::string> eingabe(const std::string& titel, const std::string& frage,
                                               const std::string& vorgabe) = 0;
};

// Shows nothing and answers every question with its cautious choice ("Nein",
// "Abbrechen", no input): for runs where no one sits at the screen.
class Stumme_Dialoge : public Dialoge {
public:
    void meldung(const std::string&) override {}
    void warnung(const std::string&) override {}
    bool frage(const std::string&) override { return false; }
    Antwort frage3(const std::string&) override { return Antwort::Abbrechen; }
    std::optional<std::string> eingabe(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
};

} // namespace tavona
