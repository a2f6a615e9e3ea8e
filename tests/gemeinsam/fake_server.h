#pragma once
// A data server without a network: it keeps named files per plant and
// answers the file commands by saving the file in the program folder, as the
// real connection saves a reply. Every command is recorded.

#include "core/server.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavona::test {

class FakeServer : public Server {
public:
    explicit FakeServer(std::filesystem::path programmverzeichnis)
        : verzeichnis_(std::move(programmverzeichnis)) {}

    // Anlagenkennung → file name → bytes. A plant without an entry does not
    // exist: its "LIMITS.INI" is answered with "NO". A missing or empty file
    // is answered "OK" without a file, as the real server does.
    std::map<std::string, std::map<std::string, std::string>> dateien;
    // Commands answered as failed (`Netzfehler`).
    std::set<std::string> gestoert;
    // Commands that throw, as an unexpected error on the way would.
    std::set<std::string> werfen;
    // "CN @_ANL1", "CX @_ANL1 LIMITS.INI", "RX @_ANL1 <month file>", ... in order.
    std::vector<std::string> befehle;
    // The date each command of `befehle` carried.
    std::vector<double> datumsangaben;
    // Files sent with "WX" or "WB": Anlagenkennung → name → bytes.
    std::map<std::string, std::map<std::string, std::string>> empfangen;
    // Month result records ("RM"/"WM"): Anlagenkennung → first day of the month → bytes.
    std::map<std::string, std::map<double, std::string>> monatsergebnisse;

    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        if (befehl == "RX")
            return Monatsdatei(anlage, datum);
        // "RB"/"WB" name their remark file like "CX"/"WX" (the date picks the month).
        const bool benannt = befehl == "CX" || befehl == "WX" || befehl == "RB" || befehl == "WB";
        befehle.push_back(befehl + " " + anlage + (benannt ? " " + daten_.Transferdatei : ""));
        datumsangaben.push_back(datum);
        if (werfen.contains(befehl))
            throw std::runtime_error("FakeServer: " + befehl);
        if (gestoert.contains(befehl))
            return antwort("NO", false);
        if (befehl == "WX" || befehl == "WB")
            return annehmen(anlage);
        if (befehl == "WM" || befehl == "RM")
            return Monatsergebnis(befehl, anlage, datum);
        const std::string name = benannt ? daten_.Transferdatei : Dateiname(befehl);
        const auto plant = dateien.find(anlage);
        if (plant == dateien.end())
            return antwort(name == "LIMITS.INI" ? "NO" : "OK", name != "LIMITS.INI");
        const auto datei = plant->second.find(name);
        if (datei != plant->second.end() && !datei->second.empty())
            datei_schreiben(verzeichnis_ / std::filesystem::path(name).filename(), datei->second);
        return antwort("OK", true);
    }

private:
    // "RX": the month file is kept in `dateien` under the file-name part of the
    // transfer file name and saved under that name, as the real connection does.
    bool Monatsdatei(const std::string& anlage, double datum) {
        const std::string name = std::filesystem::path(daten_.Transferdatei).filename().string();
        befehle.push_back("RX " + anlage + " " + name);
        datumsangaben.push_back(datum);
        if (werfen.contains("RX"))
            throw std::runtime_error("FakeServer: RX");
        if (gestoert.contains("RX"))
            return antwort("NO", false);
        const auto plant = dateien.find(anlage);
        if (plant != dateien.end()) {
            const auto datei = plant->second.find(name);
            if (datei != plant->second.end() && !datei->second.empty())
                datei_schreiben(verzeichnis_ / name, datei->second);
        }
        return antwort("OK", true);
    }

    bool Monatsergebnis(const std::string& befehl, const std::string& anlage, double datum) {
        auto& satz = daten_.Monatsergebnis;
        if (befehl == "WM") {
            monatsergebnisse[anlage][datum].assign(satz.begin(), satz.end());
            return antwort("OK", true);
        }
        const auto& plant = monatsergebnisse[anlage];
        const auto gespeichert = plant.find(datum);
        if (gespeichert != plant.end() && gespeichert->second.size() == satz.size()) {
            std::copy(gespeichert->second.begin(), gespeichert->second.end(), satz.begin());
            daten_.R_Text = "RM";
        }
        return antwort("OK", true);
    }

    static std::string Dateiname(const std::string& befehl) {
        static const std::map<std::string, std::string> kFest = {
            {"CN", "XNAM32.TVW"}, {"CG", "XGRUP.TVW"}, {"CJ", "JPARM32.TVW"},
            {"C1", "CxP.TXT"},    {"C2", "CxG.TXT"},
        };
        const auto it = kFest.find(befehl);
        return it == kFest.end() ? std::string() : it->second;
    }

    bool antwort(const char* text, bool ok) {
        daten_.letzte_Antwort = text;
        return ok;
    }

    bool annehmen(const std::string& anlage) {
        const auto pfad = verzeichnis_ / daten_.Transferdatei;
        if (!std::filesystem::exists(pfad))
            return antwort("NO", false);
        empfangen[anlage][daten_.Transferdatei] = datei_lesen(pfad);
        return antwort("OK", true);
    }

    std::filesystem::path verzeichnis_;
};

} // namespace tavona::test
