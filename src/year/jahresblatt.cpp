/*
 * Turns an evaluated annual report into the texts of the annual sheet, which the drawn and the
 * short report both use. Jahresblatt_bauen fills the title and plant lines and one label per month
 * the annual file holds. For each configured column, Spaltenbauer builds the texts from the
 * column's statistics key: month cells from each month's statistics or its special figures, then
 * the year, the previous year and their difference. Spaltenschluessel_lesen reads a key as a
 * three-letter code followed by a slot index. Further helpers give the plant texts from the INI
 * files, the signature lines and the page and continuation lines.
 */
#include "year/jahresblatt.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/textbreite.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "month/monatsbericht_kurz.h"
#include "report/randleer.h"
#include "year/jahresauswertung.h"

#include <algorithm>
#include <charconv>

namespace tavona::jahr {
namespace {

// The only codes a column key may start with.
constexpr const char* kCodes[] = {"Anz", "Sum", "Ueb", "Mit", "Max", "Min"};

// Indices in this range take their decimals from Dezimalen rather than from the catalogue.
bool abgeleitet(int index) {
    return index >= 181 && index <= 189;
}

// The share of extraneous water is a mean whatever the column's code says:
// the month cells show the month's share, the annual cell the year's.
std::string Feldcode(const Spaltenschluessel& s) {
    return s.Index == 185 ? "Mit" : s.Code;
}

// Counts and exceedances get 0 decimals, index 185 gets 1, other derived indices 0, and anything
// else the catalogue's decimals, raised to at least 0. Feldcode is applied first, so index 185
// with the key code "Anz" is treated as "Mit" and still gets 1 decimal.
int Dezimalen(const Spaltenschluessel& s, const katalog::Katalog& katalog) {
    const std::string code = Feldcode(s);
    if (code == "Anz" || code == "Ueb")
        return 0;
    if (s.Index == 185)
        return 1;
    if (abgeleitet(s.Index))
        return 0;
    return std::max(0, katalog.parameter(s.Index).Dezimalen);
}

// The field of the code; nothing for an extreme that never moved from its
// start value (the parameter had no value).
std::optional<double> nach_Code(const Parameterstatistik& s, const std::string& code) {
    // Count, sum and exceedances always give a value.
    if (code == "Anz")
        return double(s.Anzahl);
    if (code == "Sum")
        return s.Summe;
    if (code == "Ueb")
        return double(s.Ueberschreitungen);
    // The missing mark stands for a mean or extreme the year cannot give.
    const auto wert = [](double w) { return ist_Fehlwert(w) ? std::nullopt : std::optional(w); };
    if (code == "Mit")
        return wert(s.Mittel);
    if (code == "Max")
        return s.Max > -99999.0 ? wert(s.Max) : std::nullopt;
    if (code == "Min")
        return s.Min < 99999.0 ? wert(s.Min) : std::nullopt;
    // An unknown code gives nothing.
    return std::nullopt;
}

std::string rechts(const std::string& text) {
    const std::size_t n = katalog::Zeichenzahl(text);
    // Pads on the left to kZellenbreite as measured by Zeichenzahl; a text of that width or more
    // is returned unchanged.
    return n >= kZellenbreite ? text : std::string(kZellenbreite - n, ' ') + text;
}

class Spaltenbauer {
public:
    // The difference table is computed once per sheet, not once per column.
    Spaltenbauer(const Jahresblattquellen& q, const PtStatRec& jahr, const PtStatRec& vorjahr,
                 int monate)
        : q_(q), jahr_(jahr), vorjahr_(vorjahr), differenz_(Differenz_bilden(jahr, vorjahr)),
          monate_(monate) {}

    Jahresspaltentexte bauen(const katalog::Jahresspalte& spalte) const {
        Jahresspaltentexte t;
        for (std::size_t i = 0; i < 3; ++i)
            t.Kopf[i] = Mittig(spalte.Kopfzeilen[i], kZellenbreite);
        t.Einheit = Mittig(spalte.Einheit, kZellenbreite);
        const auto schluessel = Spaltenschluessel_lesen(spalte.Statistik);
        t.Monate.assign(std::size_t(monate_), "");
        // A key that cannot be read leaves empty month cells and the year texts as constructed,
        // but the head and the unit are still shown.
        if (!schluessel)
            return t;
        const Spaltenschluessel& s = *schluessel;
        t.Schluessel = s;
        const int nk = Dezimalen(s, q_.anlage.katalog);
        const auto zelle = [&](std::optional<double> wert) {
            // A missing value prints kNichtVorhanden without padding.
            return wert ? rechts(Zahl_formatieren(*wert, nk, q_.Dezimaltrenner)) : kNichtVorhanden;
        };
        for (int m = 1; m <= monate_; ++m)
            t.Monate[std::size_t(m - 1)] = zelle(Monatswert(s, m)) + Monatsmarke(s, m);
        // Indices 183, 185 and 186 get no code under the statistics title; other codes are centred
        // within five characters.
        t.Code = s.Index == 183 || s.Index == 185 || s.Index == 186 ? "" : Mittig(s.Code, 5);
        const std::string code = Feldcode(s);
        // The year cell of 183 carries " ²" and that of 186 " ³", matching the third and fourth
        // footnotes. The previous-year and difference cells carry no marks.
        t.Jahreswert = zelle(nach_Code(jahr_[s.Index], code)) + (s.Index == 183   ? " ²"
                                                                 : s.Index == 186 ? " ³"
                                                                                  : "");
        t.Vorjahr = zelle(nach_Code(vorjahr_[s.Index], code));
        t.Differenz = zelle(nach_Code(differenz_[s.Index], code));
        return t;
    }

private:
    std::optional<double> Monatswert(const Spaltenschluessel& s, int m) const {
        const Jahresbericht& b = q_.bericht;
        const JahrProto& p = b.Monate[std::size_t(m - 1)];
        const Parameterstatistik& st = p.Statistik[s.Index];
        const bool kompat = b.Einstellungen.Kompatibilitaet;
        // With the compatibility setting, indices 181, 182 and 183 fall back to the month's own
        // figure when the statistics field is below 1.
        switch (s.Index) {
        case 181:
            if (kompat && s.Code == "Anz" && st.Anzahl < 1)
                return p.AnzTW;
            break;
        case 182:
            if (kompat && s.Code == "Sum" && st.Summe < 1)
                return p.SummeZulauf;
            break;
        case 183:
            // A negative Schmutzwasser gives no value, whatever the setting.
            if (p.Schmutzwasser < 0)
                return std::nullopt;
            if (kompat && s.Code == "Sum" && st.Summe < 1)
                return p.Schmutzwasser;
            break;
        case 184:
        case 186:
            if (kompat && s.Code == "Max")
                return p.MaxTWZulauf < 0 ? std::nullopt : std::optional(p.MaxTWZulauf);
            // A maximum below 0.1 gives 0; otherwise the month's Schmutzwasser is divided by its
            // days, e.g. 3100 over 31 days gives 100.
            if (kompat && s.Code == "Mit")
                return p.MaxTWZulauf < 0.1 ? 0.0 : p.Schmutzwasser / Tage_im_Monat(m, b.Jahr);
            break;
        case 185:
            // Index 185 always comes from Monatsprozent, indexed by the month number m rather than
            // m - 1.
            return b.Monatsprozent[std::size_t(m)];
        default:
            break;
        }
        return nach_Code(st, s.Code);
    }

    std::string Monatsmarke(const Spaltenschluessel& s, int m) const {
        const Jahresbericht& b = q_.bericht;
        // Only index 183 cells with a positive Schmutzwasser get a mark: " *" for an estimated
        // month, otherwise " ¹".
        if (s.Index != 183 || !(b.Monate[std::size_t(m - 1)].Schmutzwasser > 0))
            return "";
        return b.geschaetzt[std::size_t(m)] ? " *" : " ¹";
    }

    const Jahresblattquellen& q_;
    const PtStatRec &jahr_, &vorjahr_;
    const PtStatRec differenz_;
    int monate_;
};

// Only the third line depends on the method.
std::vector<std::string> Fussnoten(bool gleitendes_minimum) {
    return {" *  = Wert wurde wegen NICHT vorhandener TW-Zuläufe geschätzt und so aus dem "
            "Monatsbericht übernommen",
            " ¹  = MONATS-Schmutzwasserzulauf (wird nicht zur Berechnung des JSW herangezogen)",
            gleitendes_minimum ? " ²  = Jahresschmutzwasser nach der Methode des gleitenden "
                                 "Minimums"
                               : " ²  = Jahresschmutzwasser (berechnet aus dem Jahres-TW-Zulauf)",
            " ³  = berechnet aus Jahressumme TW-Zulauf/TW-Tage"};
}

// The previous year's table when the server had none: every field 0.
PtStatRec Vorjahrestabelle(const Jahresbericht& b) {
    if (b.Vorjahr_vorhanden)
        return b.Vorjahr;
    PtStatRec null;
    // Each slot from 1 to kSlotzahl is set to zeros, so Max and Min also pass the start-value
    // checks in nach_Code.
    for (int p = 1; p <= kSlotzahl; ++p)
        null[p] = {0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, 0, 0};
    return null;
}

} // namespace

std::optional<Spaltenschluessel> Spaltenschluessel_lesen(const std::string& statistik) {
    // The trimmed text must be a code from kCodes followed by a decimal index that fills the rest.
    // For example "Mit5" gives "Mit" and 5, while "Mit 5" fails because from_chars does not skip
    // the blank.
    const std::string text = bericht::ohne_Randleer(statistik);
    if (text.size() < 4)
        return std::nullopt;
    const std::string code = text.substr(0, 3);
    if (std::find(std::begin(kCodes), std::end(kCodes), code) == std::end(kCodes))
        return std::nullopt;
    int index = 0;
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data() + 3, ende, index);
    // Rejects trailing text, a number that does not fit an int and any index outside 1..kSlotzahl.
    if (fehler != std::errc{} || rest != ende || index < 1 || index > kSlotzahl)
        return std::nullopt;
    return Spaltenschluessel{code, index};
}

std::string Mittig(const std::string& text, std::size_t breite) {
    std::string t = bericht::ohne_Randleer(text);
    // An empty text becomes "-".
    if (t.empty())
        t = "-";
    const std::size_t n = katalog::Zeichenzahl(t);
    // Only half the missing width goes in front, rounded down, and nothing after; e.g. "mg/l" in
    // width 9 gets two blanks.
    return n < breite ? std::string((breite - n) / 2, ' ') + t : t;
}

std::string Statistiklabel(const std::string& code) {
    static const std::pair<const char*, const char*> labels[] = {
        {"Ueb", "Überschr."}, {"Sum", "Summe"},   {"Mit", "Mittel"},
        {"Max", "Maximum"},   {"Min", "Minimum"}, {"Anz", "Anzahl"}};
    for (const auto& [c, label] : labels)
        if (code == c)
            return label;
    // An unknown code gives an empty label.
    return "";
}

std::string Anzeigename(int index, const std::string& code) {
    // Fixed names of derived indices; for 181 the name depends on the code. Any other index gives
    // an empty name, so callers fall back to the catalogue.
    switch (index) {
    case 181:
        return code == "Sum" ? "Anzahl MW-Tage" : "Anzahl TW-Tage";
    case 182:
        return "Gesamtzulauf";
    case 183:
        return "Jahresschmutzwasser";
    case 184:
        return "TW-Zulauf m³/Tag";
    case 185:
        return "Fremdwasser";
    case 186:
        return "TW-Zulauf m³/Std.";
    case 187:
        return "alt: Summe TW-Zulauf";
    case 188:
        return "MW-Zulauf m³/Std.";
    default:
        return "";
    }
}

Jahresanlage Jahresanlage_lesen(const IniDatei& server_ini, const IniDatei& limits_ini,
                                const katalog::Anlagenkatalog& anlage) {
    // Reads a LIMITS.INI key, with the key's own default.
    const auto text = [&](const TextSchluessel& k) {
        return limits_ini.lese_text(k.sektion, k.name, k.vorgabe);
    };
    Jahresanlage a;
    a.Klaerwerk = server_ini::Klaerwerk_Bezeichnung(server_ini);
    a.Landkreis = server_ini::Landkreis_lesen(server_ini);
    a.Teilanlage = text(limits_ini::Teilanlage);
    a.Pumpstation = anlage.anlage.Pumpstation;
    a.Ablaufwerte = anlage.anlage.Ablaufwerte;
    a.Abgabenummer = text(limits_ini::Abgabenummer);
    a.Einwohner = std::to_string(anlage.anlage.Einwohner);
    a.Qmax = text(limits_ini::Qmax);
    a.Ausbaugroesse = anlage.anlage.Ausbaugroesse;
    a.Ort = text(limits_ini::Ort);
    a.Betreiber = limits_ini::Betreiber_lesen(limits_ini);
    a.Unterzeichner = server_ini::Unterzeichner_lesen(server_ini);
    a.Gesamtzulauf_hochrechnen = anlage.anlage.Gesamtzulauf_hochrechnen;
    return a;
}

std::string Jahres_Anlagenzeile(const Jahresanlage& a) {
    // For example plant "A", district "B" and part plant "C" on a pump station give "A / B --
    // Teilanlage : Pumpwerk - C".
    std::string zeile = a.Klaerwerk + " / " + a.Landkreis;
    if (!a.Teilanlage.empty())
        zeile +=
            " -- Teilanlage : " + std::string(a.Pumpstation ? "Pumpwerk - " : "") + a.Teilanlage;
    return zeile;
}

Jahresanzeige Jahreswerte_anzeigen(const Jahresbericht& b, bool gesamtzulauf_hochrechnen) {
    Jahresanzeige a{Anzeigewerte(b), std::nullopt};
    // With extrapolation, the sum of index 182 is replaced by the total taken from the month
    // results.
    a.Werte[182].Summe =
        gesamtzulauf_hochrechnen ? b.Gesamtzulauf_Monatsergebnisse : b.Jahreswerte[182].Summe;
    // The TW inflow per day is set only when index 186's mean is not the missing mark.
    if (!ist_Fehlwert(a.Werte[186].Mittel))
        a.Tw_Zulauf_je_Tag = a.Werte[186].Mittel;
    return a;
}

Jahresblatt Jahresblatt_bauen(const Jahresblattquellen& q) {
    const Jahresbericht& b = q.bericht;
    Jahresblatt blatt;
    blatt.Jahr = b.Jahr;
    blatt.Titel = "J a h r e s b e r i c h t   für  " + std::to_string(b.Jahr);
    blatt.Anlagenzeile = Jahres_Anlagenzeile(q.texte);
    blatt.Abgabe = "Abgabe-Nr. " + q.texte.Abgabenummer;
    blatt.Einwohner = "Angeschlossene Einwohner ca. " + q.texte.Einwohner;
    blatt.Vorjahrlabel = "Werte " + std::to_string(b.Jahr - 1) + " :";
    blatt.Fussnoten = Fussnoten(b.Einstellungen.Gleitendes_Minimum);
    // A month the annual file does not hold is not shown.
    const int monate = std::clamp(b.LetzterMonat, 0, int(b.Monate.size()));
    for (int m = 1; m <= monate; ++m)
        blatt.Monatslabels.push_back(Monatsname(m) + " :");
    const PtStatRec jahr = Anzeigewerte(b);
    const PtStatRec vorjahr = Vorjahrestabelle(b);
    // One builder serves every column, sharing the year, previous-year and difference tables.
    const Spaltenbauer bauer(q, jahr, vorjahr, monate);
    for (const auto& spalte : q.spalten)
        blatt.Spalten.push_back(bauer.bauen(spalte));
    // There is no effluent block for a pump station or without effluent values.
    if (!q.texte.Pumpstation && q.texte.Ablaufwerte)
        blatt.Ablauf = Ablaufblock_bauen(Ablaufwerte(q), q.Dezimaltrenner);
    return blatt;
}

std::array<std::string, 4> Unterschriften(const Jahresanlage& a, int seiten) {
    const auto& u = a.Unterzeichner;
    const auto zeile = [&](const std::string& name, const std::string& position) {
        return a.Ort + ", den ___________, " + name + "  - " + position +
               " : ______________________";
    };
    // Element 0 is the acceptance text for the page count. The third signer line gives way to the
    // mayor when one is named.
    return {monat::Kenntnisnahme_Text(seiten), zeile(u.namen[0], u.rollen[0]),
            zeile(u.namen[1], u.rollen[1]),
            u.buergermeister.empty() ? zeile(u.namen[2], u.rollen[2])
                                     : zeile(u.buergermeister, "Bürgermeister")};
}

std::string Seitenzeile(int seite, int seiten) {
    std::string text = "Seite " + std::to_string(seite);
    // A single page shows only "Seite 1".
    if (seiten >= 2)
        text += " von " + std::to_string(seiten);
    return text;
}

std::string Fortsetzungszeile(int seite) {
    // Names the page that follows seite.
    return "Fortsetzung Seite " + std::to_string(seite + 1) + " >>>";
}

} // namespace tavona::jahr
