/*
 * Chooses where the password comes from. A value given on the command line is used as it is, and
 * "-" reads one line from the input stream. With no value, the user is prompted with echo off on a
 * terminal. The echo guard restores the old terminal settings when it goes out of scope.
 */
#include "core/passworteingabe.h"

#include <istream>
#include <ostream>

#include <termios.h>
#include <unistd.h>

namespace tavona {
namespace {

// Echo off while the password is typed, and back on afterwards.
class OhneEcho {
public:
    // Only a terminal whose settings could be read is changed. Piped input or a failed tcgetattr
    // leaves the terminal alone and leaves nothing to restore.
    OhneEcho() : aktiv_(isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &vorher_) == 0) {
        if (!aktiv_)
            return;
        termios still = vorher_;
        still.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &still);
    }
    ~OhneEcho() {
        if (aktiv_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &vorher_);
    }
    OhneEcho(const OhneEcho&) = delete;
    OhneEcho& operator=(const OhneEcho&) = delete;
    bool aktiv() const { return aktiv_; }

private:
    termios vorher_{};
    bool aktiv_;
};

std::optional<std::string> zeile(std::istream& ein) {
    std::string text;
    if (!std::getline(ein, text))
        return std::nullopt;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

} // namespace

std::optional<std::string> Passwort_einlesen(const std::optional<std::string>& option,
                                             std::istream& ein, std::ostream& frage) {
    if (option && *option != "-")
        return option;
    if (option)
        return zeile(ein);
    frage << "Kennwort: " << std::flush;
    OhneEcho still;
    auto gelesen = zeile(ein);
    // With echo off, the user's Enter prints no newline, so one is written here.
    if (still.aktiv())
        frage << "\n";
    return gelesen;
}

} // namespace tavona
