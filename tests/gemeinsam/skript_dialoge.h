#pragma once
// A scripted stand-in for the user: records every text shown and answers
// questions and input boxes from prepared queues (default: "Nein", cancel).

#include "core/dialoge.h"

#include <deque>
#include <string>
#include <vector>

namespace tavona::test {

class SkriptDialoge : public Dialoge {
public:
    std::vector<std::string> texte; // every text shown or asked, in order
    std::deque<bool> antworten;
    std::deque<Antwort> antworten3;
    std::deque<std::optional<std::string>> eingaben;

    void meldung(const std::string& text) override { texte.push_back(text); }
    void warnung(const std::string& text) override { texte.push_back(text); }
    bool frage(const std::string& text) override {
        texte.push_back(text);
        return naechste(antworten, false);
    }
    Antwort frage3(const std::string& text) override {
        texte.push_back(text);
        return naechste(antworten3, Antwort::Abbrechen);
    }
    std::optional<std::string> eingabe(const std::string& titel, const std::string& frage,
                                       const std::string&) override {
        texte.push_back(titel + ": " + frage);
        return naechste(eingaben, std::optional<std::string>{});
    }

private:
    template <typename T> static T naechste(std::deque<T>& q, T vorgabe) {
        if (q.empty())
            return vorgabe;
        T wert = q.front();
        q.pop_front();
        return wert;
    }
};

} // namespace tavona::test
