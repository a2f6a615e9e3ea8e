#pragma once
// The running log of the client: what the message window shows and what goes
// to "TAVONA_LOG.TXT". Past 200 lines the lines move to the file and the
// window starts empty again. A file past its size limit becomes
// "TAVONA_LOG.TXT.1" (older ones move up, three are kept), so the log never
// fills the disk.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavona {

class Uhr;

// The message window's view of the log.
class ProtokollAnzeige {
public:
    virtual ~ProtokollAnzeige() = default;
    virtual void zeile_angefuegt(const std::string& zeile) = 0;
    virtual void geleert() = 0;
};

class Protokoll {
public:
    static constexpr std::size_t kMaxZeilen = 200;
    static constexpr const char* kDateiname = "TAVONA_LOG.TXT";
    static constexpr std::uintmax_t kMaxBytes = 2 * 1024 * 1024;

    Protokoll(std::filesystem::path programmverzeichnis, const Uhr& uhr);

    // "dd.mm.yyyy, hh:mm:ss > " + text.
    void Meldung(const std::string& text);
    // "*Info* : " + text.
    void InfoMeldung(const std::string& text);
    // The text unchanged, for failed server replies: marks the network error
    // and never moves lines to the file.
    void MeldungRoh(const std::string& text);

    // Appends every line to the log file and empties the window. When the
    // file cannot be written the lines stay in the window, with a line that
    // says so, and the next flush tries again.
    void Meldungen_speichern();

    const std::vector<std::string>& zeilen() const { return zeilen_; }
    // The size past which the file is rotated (tests set a small one).
    void setze_Grenze(std::uintmax_t bytes) { grenze_ = bytes; }
    std::filesystem::path logdatei() const;

    void setze_Anzeige(ProtokollAnzeige* anzeige) { anzeige_ = anzeige; }
    // Called by MeldungRoh; the connection sets its `Netzfehler` here.
    void setze_Netzfehler_Meldung(std::function<void()> f) { netzfehler_ = std::move(f); }

private:
    void anfuegen(std::string zeile);
    void speichern_wenn_voll();

    std::filesystem::path verzeichnis_;
    const Uhr& uhr_;
    std::vector<std::string> zeilen_;
    ProtokollAnzeige* anzeige_ = nullptr;
    std::function<void()> netzfehler_;
    bool schreibfehler_gemeldet_ = false;
    std::uintmax_t grenze_ = kMaxBytes;
};

} // namespace tavona
