#pragma once
// An INI file with the semantics of the Windows profile functions: sections
// and keys match without regard to case, the value is the text after "=" up to
// the end of the line, the first of duplicate keys wins, lines the reader does
// not understand are kept, and every change is on disk at once (Windows-1252,
// CR LF). Another program may replace the file at any time (a fresh copy from
// the server); the next access reads it again.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavona {

class IniDatei {
public:
    // Called with a German message when the file cannot be written.
    using Fehlerausgabe = std::function<void(const std::string&)>;

    explicit IniDatei(std::filesystem::path pfad, Fehlerausgabe fehler = {});

    const std::filesystem::path& pfad() const { return pfad_; }

    // The raw value; nothing when the section or key is missing.
    std::optional<std::string> lese(const std::string& sektion,
                                    const std::string& schluessel) const;
    bool hat(const std::string& sektion, const std::string& schluessel) const;

    // Typed readers; missing keys and unreadable text yield the default.
    std::string lese_text(const std::string& sektion, const std::string& schluessel,
                          const std::string& vorgabe) const;
    long long lese_ganzzahl(const std::string& sektion, const std::string& schluessel,
                            long long vorgabe) const;
    // "0" is false, any other number true.
    bool lese_bool(const std::string& sektion, const std::string& schluessel, bool vorgabe) const;
    // A decimal stored as text; "," and "." are both taken as separator.
    double lese_dezimal(const std::string& sektion, const std::string& schluessel,
                        double vorgabe) const;

    // Writes one key at once; false (and a message) when the file cannot be written.
    bool schreibe(const std::string& sektion, const std::string& schluessel,
                  const std::string& wert);
    bool schreibe_ganzzahl(const std::string& sektion, const std::string& schluessel,
                           long long wert);
    bool schreibe_bool(const std::string& sektion, const std::string& schluessel, bool wert);

    // Keys of a section in file order (the first spelling of each).
    std::vector<std::string> schluessel(const std::string& sektion) const;

private:
    struct Stand {
        std::filesystem::file_time_type zeit{};
        std::uintmax_t groesse = 0;
        bool vorhanden = false;
        friend bool operator==(const Stand&, const Stand&) = default;
    };

    void aktualisieren() const;
    Stand stand_lesen() const;
    bool speichern();
    void melde_schreibfehler();
    // Index of the section header line, or of the first line for keys before any header.
    std::optional<std::size_t> finde_sektion(const std::string& sektion) const;
    std::optional<std::size_t> finde_schluessel(std::size_t sektionszeile,
                                                const std::string& schluessel) const;

    // One line of the file (UTF-8, without line end) and, for section and key
    // lines, the name in the form names are compared in.
    struct Zeile {
        enum class Art { Sonstige, Sektion, Schluessel } art = Art::Sonstige;
        std::string name;
        std::string text;
    };
    static Zeile zerlegen(std::string text);

    std::filesystem::path pfad_;
    Fehlerausgabe fehler_;
    mutable std::vector<Zeile> zeilen_;
    mutable Stand stand_;
    mutable bool geladen_ = false;
};

// Case-insensitive comparison of names as Windows does it for Windows-1252 text.
bool gleich_ohne_gross_klein(const std::string& a, const std::string& b);

} // namespace tavona
