/*
 * Computes and stores the month's internal variables, a table of 100 fixed 46-byte records.
 * `Interne_Variablen_schreiben` reads the month's existing file and takes names, units and
 * decimals from the server's variable list, while the values come from the file. `Fueller` then
 * overwrites the numbered variables it derives from the month evaluation. Each record is then
 * serialized and the file is replaced. Variables 12, 88..91 and 93..100 are never set by
 * `Fueller`, so they keep the file's values, or 0 when the file was unusable.
 */
#include "month/interne_variablen.h"

#include "catalogue/indexrollen.h"
#include "core/bytes.h"
#include "core/dateien.h"
#include "core/sitzung.h"
#include "core/win1252.h"
#include "month/monat_auswerten.h"
#include "month/rollenindex.h"
#include "month/variablenliste.h"

#include <fstream>
#include <iterator>

namespace tavona::monat {
namespace {

using katalog::Rollengruppe;

// Maximum stored characters of name and unit. With the fields at offsets 0 and 31, the name field
// takes 31 bytes for 30 characters and the unit field ends before the value at 37.
constexpr std::size_t kName = 30, kEinheit = 5;

class Fueller {
public:
    Fueller(InterneVariablen& v, const Monatsauswertung& m, const katalog::Indexrollen& rollen)
        : v_(v), m_(m), rollen_(rollen) {}

    // Numbering used here: 1..22 and 80..92 come from month values, 23..38 from loads, 39..73 from
    // the five substance groups at seven variables each, and 74..79 from the two solids rows.
    void alles() {
        Monatswerte();
        Frachten();
        // Substance groups: BSB, CSB, P-ges, NH4-N, N-ges (role rows 1, 2, 6, 3, 7).
        const int zeilen[] = {1, 2, 6, 3, 7};
        // Group g starts at 39 + 7g, so BSB fills 39..45 and N-ges (g = 4) fills 67..73.
        for (int g = 0; g < 5; ++g)
            Stoffgruppe(39 + 7 * g, zeilen[g]);
        Feststoffe(74, 8);
        Feststoffe(77, 9);
    }

private:
    // Variable numbers are 1-based: setze(1, x) writes element 0, and nr must be 1..100.
    void setze(int nr, double wert) { v_[std::size_t(nr - 1)].Wert = wert; }

    void Monatswerte() {
        const Monatsergebnis& e = m_.Ergebnis;
        const Fremdwasserergebnis& f = m_.Fremdwasser;
        setze(1, e.TW_Tage);
        setze(2, e.Tages_TW_Mittel);
        setze(3, e.TW_Zulauf3_Anzahl);
        // Multiplied by 3.6 to turn l/s into m³/h, so 10 l/s is stored as 36.
        setze(4, e.TW_Max_Zulauf2 * 3.6);
        setze(5, e.TW_Max_Zulauf3);
        setze(6, e.Gesamtzulauf);
        setze(7, e.Monatsschmutzwasser);
        setze(8, e.TW_Zulauf3_Summe);
        setze(9, e.Fremdwasseranteil);
        setze(10, e.Einwohnerwerte);
        setze(11, e.Auslastung);
        setze(13, e.Nachtzufluss);
        setze(14, f.gesamt.Min);
        setze(15, f.gesamt.Tag);
        for (int i = 0; i < 4; ++i)
            setze(16 + i, e.SB_Stufen[std::size_t(i)]);
        for (int i = 0; i < 3; ++i)
            setze(20 + i, e.NB_Stufen[std::size_t(i)]);
        setze(80, e.Tag_TW_Max_Zulauf2);
        setze(81, e.Tag_TW_Max_Zulauf3);
        setze(82, f.entscheidend.Min);
        setze(83, f.entscheidend.Tag);
        // The slots 184, 186 and 188 count dry-weather daily, dry-weather hourly and other-day
        // hourly inflow exceedances, as filled by the evaluation.
        setze(84, m_.Statistik[184].Ueberschreitungen);
        setze(85, m_.Statistik[186].Ueberschreitungen);
        setze(86, m_.Statistik[188].Ueberschreitungen);
        setze(87, m_.TW.Regentage);
        setze(92, e.klassifizierte_Tage);
    }

    // Substance i occupies 23+4i..26+4i as inflow load, biological inflow load, effluent load and
    // removal. For i = 0 the inflow slot 23 takes `BSB_Fracht` instead of `FraZul[0]`.
    void Frachten() {
        const auto& fr = m_.Frachten;
        setze(23, fr.BSB_Fracht);
        setze(24, fr.FraZulBio[0]);
        for (std::size_t i = 0; i < 4; ++i) {
            setze(25 + 4 * int(i), fr.FraAbl[i]);
            setze(26 + 4 * int(i), fr.Abbau[i]);
        }
        for (std::size_t i = 1; i < 4; ++i) {
            setze(23 + 4 * int(i), fr.FraZul[i]);
            setze(24 + 4 * int(i), fr.FraZulBio[i]);
        }
    }

    // `Rollenindex` yields 0 for an unassigned role, and then that half of the group keeps its
    // earlier values. The last variable indexes `Zulauf3_bei_Ablauf_Max` by zeile - 1, so role row
    // 7 reads element 6.
    void Stoffgruppe(int nr, int zeile) {
        if (const int zul = Rollenindex(rollen_, Rollengruppe::MesZul, zeile)) {
            const Parameterstatistik& s = m_.Statistik[zul];
            setze(nr, s.Anzahl);
            setze(nr + 1, s.Mittel);
            setze(nr + 2, s.Max);
        }
        if (const int abl = Rollenindex(rollen_, Rollengruppe::MesAbl, zeile)) {
            const Parameterstatistik& s = m_.Statistik[abl];
            setze(nr + 3, s.Anzahl);
            setze(nr + 4, s.Mittel);
            setze(nr + 5, s.Max);
            setze(nr + 6, m_.Ergebnis.Zulauf3_bei_Ablauf_Max[std::size_t(zeile - 1)]);
        }
    }

    void Feststoffe(int nr, int zeile) {
        const int abl = Rollenindex(rollen_, Rollengruppe::MesAbl, zeile);
        if (abl == 0)
            return;
        const Parameterstatistik& s = m_.Statistik[abl];
        setze(nr, s.Anzahl);
        setze(nr + 1, s.Mittel);
        // A row without values gets maximum 0 rather than whatever `Max` holds.
        setze(nr + 2, s.Anzahl > 0 ? s.Max : 0.0);
    }

    InterneVariablen& v_;
    const Monatsauswertung& m_;
    const katalog::Indexrollen& rollen_;
};

} // namespace

std::string IntVarSatz_schreiben(const IntVarSatz& v) {
    // Starts zero-filled, so the unused bytes of short strings stay 0.
    std::string bytes(kIntVarSatzBytes, '\0');
    schreibe_kurzstring(bytes.data(), kName, utf8_nach_win1252(v.Name));
    schreibe_kurzstring(bytes.data() + 31, kEinheit, utf8_nach_win1252(v.Einheit));
    schreibe_le(bytes.data() + 37, v.Wert);
    schreibe_le(bytes.data() + 45, v.NK);
    return bytes;
}

// Mirror of `IntVarSatz_schreiben`, and it reads the same offsets. Text is converted back from
// Windows-1252 to UTF-8.
IntVarSatz IntVarSatz_lesen(std::string_view bytes) {
    IntVarSatz v;
    v.Name = win1252_nach_utf8(lese_kurzstring(bytes.data(), kName));
    v.Einheit = win1252_nach_utf8(lese_kurzstring(bytes.data() + 31, kEinheit));
    v.Wert = lese_le<double>(bytes.data() + 37);
    v.NK = lese_le<std::uint8_t>(bytes.data() + 45);
    return v;
}

// Month and year are written without padding, so month 3 gives "_3_".
std::string IntVar_Dateiname(const std::string& anlagenkennung, int monat, int jahr) {
    return "IntVarDat_" + anlagenkennung + "_" + std::to_string(monat) + "_" +
           std::to_string(jahr) + ".VNS";
}

InterneVariablen Interne_Variablen_lesen(const std::filesystem::path& pfad) {
    InterneVariablen v{};
    std::ifstream ein(pfad, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(ein), {}};
    // Anything but exactly 46 × 100 = 4600 bytes, including a missing file that reads as empty,
    // yields the default table with all values 0.
    if (bytes.size() != kIntVarSatzBytes * kInterneVariablen)
        return v;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = IntVarSatz_lesen(std::string_view(bytes).substr(i * kIntVarSatzBytes));
    return v;
}

void Interne_Variablen_fuellen(InterneVariablen& v, const Monatsauswertung& m,
                               const katalog::Indexrollen& rollen) {
    Fueller(v, m, rollen).alles();
}

bool Interne_Variablen_schreiben(const Sitzung& s, int monat, int jahr, const Monatsauswertung& m,
                                 const katalog::Indexrollen& rollen, const Variablenliste& liste) {
    const auto pfad = Datei_im_Verzeichnis(s.Programmverzeichnis,
                                           IntVar_Dateiname(s.Anlagenkennung, monat, jahr));
    const InterneVariablen vorher = Interne_Variablen_lesen(pfad);
    InterneVariablen v = liste.Variablen;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i].Wert = vorher[i].Wert;
    Interne_Variablen_fuellen(v, m, rollen);
    std::string bytes;
    for (const auto& satz : v)
        bytes += IntVarSatz_schreiben(satz);
    // The result of the replacement is the function's result.
    return Datei_ersetzen(pfad, bytes);
}

} // namespace tavona::monat
