/*
 * Answers every dialog of an unattended run by writing it to stderr. Messages and warnings are
 * only printed; questions are answered "no" and input requests cancelled, with that answer
 * appended to the printed text.
 */
#include "cli/stderr_dialoge.h"

#include <iostream>

namespace tavona::cli {

void ausgeben(const std::string& text) {
    // Drops every carriage return before writing the text to stderr as one line.
    std::string zeilen;
    for (char c : text)
        if (c != '\r')
            zeilen += c;
    std::cerr << zeilen << '\n';
}

void Stderr_Dialoge::meldung(const std::string& text) {
    ausgeben(text);
}

void Stderr_Dialoge::warnung(const std::string& text) {
    ausgeben(text);
}

bool Stderr_Dialoge::frage(const std::string& text) {
    ausgeben(text + " → Nein");
    return false;
}

Antwort Stderr_Dialoge::frage3(const std::string& text) {
    ausgeben(text + " → Nein");
    return Antwort::Nein;
}

std::optional<std::string> Stderr_Dialoge::eingabe(const std::string& titel,
                                                   const std::string& frage, const std::string&) {
    ausgeben(titel + ": " + frage + " → abgebrochen");
    return std::nullopt;
}

} // namespace tavona::cli
