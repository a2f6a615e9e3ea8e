/*
 * Answers the workstation commands that read or write a plant's named files through d.dateien. The
 * read commands map to a fixed name, a name taken from the request, or the remark file of the
 * request's date, and all of them go through senden. Writes go through Datei_ablegen, which checks
 * name and plant, keeps plant 0's protected files closed and turns a full store into an error
 * answer. Befehl_WB first refuses the remark file of a locked month.
 */
#include "server/dateibefehle.h"

#include "core/kalender.h"
#include "server/namen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace tavona::server {
namespace {

constexpr const char* kLimits = "LIMITS.INI";

// Server-wide files that only the administrator changes: the rights table and
// the server settings would otherwise be open to anybody on the network.
constexpr const char* kNurAmServer[] = {"SERVER.INI", "RECHTE.TVW"};

Antwort ungueltiger_Name() {
    return Antwort::fehler("Ungültiger Dateiname !");
}

// A missing file is an empty "OK"; only the settings of a plant that does not
// exist answer "NO", which tells a workstation that the plant is unknown.
Antwort senden(Dienste& d, const Anfrage& a, const std::string& name) {
    if (!a.anlage)
        return Anlage_fehlt(a);
    // The comparison is done in upper case, so "limits.ini" also counts as the plant settings.
    if (*a.anlage != 0 && Grossschreibung(name) == kLimits && !Anlage_der_Anfrage(d, a))
        return Anlage_fehlt(a);
    return Antwort::ok(d.dateien.lesen(*a.anlage, name).value_or(""), name);
}

bool nur_am_Server(int anlage, const std::string& name) {
    if (anlage != 0)
        return false;
    for (const char* geschuetzt : kNurAmServer)
        if (Grossschreibung(name) == geschuetzt)
            return true;
    return false;
}

} // namespace

Antwort Befehl_CA(Dienste& d, const Anfrage& a) {
    // A request without a plant compares unequal to 0 and falls to LIMITS.INI, where senden
    // answers that the plant is missing.
    return senden(d, a, a.anlage == 0 ? "SERVER.INI" : kLimits);
}

Antwort Befehl_CN(Dienste& d, const Anfrage& a) {
    return senden(d, a, "XNAM32.TVW");
}

Antwort Befehl_CG(Dienste& d, const Anfrage& a) {
    return senden(d, a, "XGRUP.TVW");
}

Antwort Befehl_CJ(Dienste& d, const Anfrage& a) {
    return senden(d, a, "JPARM32.TVW");
}

Antwort Befehl_C1(Dienste& d, const Anfrage& a) {
    return senden(d, a, "CxP.TXT");
}

Antwort Befehl_C2(Dienste& d, const Anfrage& a) {
    return senden(d, a, "CxG.TXT");
}

Antwort Befehl_CX(Dienste& d, const Anfrage& a) {
    if (!Dateiname_gueltig(a.kopf.sText))
        return ungueltiger_Name();
    return senden(d, a, a.text());
}

Antwort Befehl_RB(Dienste& d, const Anfrage& a) {
    if (!a.datum)
        return Datum_ungueltig(a);
    if (!a.anlage)
        return Anlage_fehlt(a);
    return senden(d, a, Bemerkungsdatei(*a.datum, *a.anlage));
}

Antwort Datei_ablegen(Dienste& d, const Anfrage& a) {
    if (!Dateiname_gueltig(a.kopf.sText))
        return ungueltiger_Name();
    // Plant 0 needs no plant record; any other number must name an existing plant.
    if (!a.anlage || (*a.anlage != 0 && !Anlage_der_Anfrage(d, a)))
        return Anlage_fehlt(a);
    const std::string name = a.text();
    if (nur_am_Server(*a.anlage, name))
        return Antwort::fehler("Datei nur am Server änderbar !");
    try {
        d.dateien.ablegen(*a.anlage, name, a.nutzlast);
    } catch (const Ablage_voll& f) {
        return Antwort::fehler(f.what());
    }
    return Antwort::ok();
}

namespace {

// Month and year of a remark file name "B_072024@_ANL1.TVW"; nothing for
// another name.
std::optional<std::pair<int, int>> Bemerkungsmonat(const std::string& name) {
    const std::string gross = Grossschreibung(name);
    if (gross.size() < 8 || gross.compare(0, 2, "B_") != 0 ||
        !std::all_of(gross.begin() + 2, gross.begin() + 8,
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int monat = std::stoi(gross.substr(2, 2));
    const int jahr = std::stoi(gross.substr(4, 4));
    // This rejects "B_002024…" and "B_132024…", as well as year 0000.
    if (monat < 1 || monat > 12 || jahr < 1)
        return std::nullopt;
    return std::pair{monat, jahr};
}

} // namespace

Antwort Befehl_WB(Dienste& d, const Anfrage& a) {
    const auto monat = Bemerkungsmonat(a.text());
    const auto anlage = Anlage_der_Anfrage(d, a);
    if (monat && anlage) {
        const auto [m, j] = *monat;
        const auto letzter = std::int64_t(Datum_kodieren(j, m, Tage_im_Monat(m, j)));
        // For a plant that ends mid-month, the plant's last day is the one tested. For a month
        // after the plant's end, tag falls before the month's first day and no lock check runs.
        // enthaelt also skips months before the plant begins.
        const auto tag = std::min(letzter, anlage->ende);
        if (anlage->enthaelt(tag) && tag >= std::int64_t(Datum_kodieren(j, m, 1)) &&
            d.tagebuch.gesperrt(anlage->nummer, tag))
            return Antwort::fehler("Zeitraum ist gesperrt !");
    }
    return Datei_ablegen(d, a);
}

} // namespace tavona::server
