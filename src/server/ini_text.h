#pragma once
// Settings files the server keeps in its database (SERVER.INI) are changed
// with the same INI rules as every settings file of the system: the text is
// put into a temporary file, changed there and read back.

#include <filesystem>
#include <string>
#include <string_view>

namespace tavona::server {

class IniText {
public:
    // `inhalt`: the file's bytes (Windows-1252).
    explicit IniText(std::string_view inhalt);
    ~IniText();
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;

    // Key and value in UTF-8; throws `Speicherfehler` when the file cannot be written.
    void setzen(const std::string& sektion, const std::string& schluessel, const std::string& wert);
    std::string inhalt() const;
    // The temporary file, for the settings reader.
    const std::filesystem::path& datei() const { return datei_; }

private:
    std::filesystem::path ordner_;
    std::filesystem::path datei_;
};

} // namespace tavona::server
