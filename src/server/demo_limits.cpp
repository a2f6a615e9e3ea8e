#include "server/demo_limits.h"

#include "core/limits_ini.h"
#include "server/demo_anlagen.h"
#include "server/demo_wetter.h"
#include "server/ini_text.h"

#include <initializer_list>

namespace tavona::server::demo {
namespace {

using namespace limits_ini;

class Limits {
public:
    void setze(const GanzSchluessel& k, long long wert) {
        text(k.sektion, k.name, std::to_string(wert));
    }
    void setze(const BoolSchluessel& k, bool wert) { text(k.sektion, k.name, wert ? "1" : "0"); }
    void setze(const TextSchluessel& k, const std::string& wert) { text(k.sektion, k.name, wert); }
    void setze(const DezimalSchluessel& k, double wert) {
        text(k.sektion, k.name, Dezimal_als_Text(wert));
    }
    // Keys that have no descriptor of their own.
    void text(const std::string& sektion, const std::string& schluessel, const std::string& wert) {
        ini_.setzen(sektion, schluessel, wert);
    }

    // Every row of the group: the given indices first, 0 (not used) for the rest.
    void rollen(Rollengruppe gruppe, std::initializer_list<int> indizes = {}) {
        const int zeilen = Rollenart_von(gruppe).zeilen;
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            const auto i = std::size_t(zeile - 1);
            setze(Indexrolle(gruppe, zeile), i < indizes.size() ? *(indizes.begin() + i) : 0);
        }
    }

    void formeloptionen(const Demokatalog& katalog) {
        for (const auto& p : katalog.parameter)
            if (const auto option = p.formel ? p.formel->option(p.satz.Index) : std::nullopt)
                setze(option->first, option->second);
    }

    std::string inhalt() const { return ini_.inhalt(); }

private:
    IniText ini_{""};
};

void Adresse(Limits& l, const char* strasse, const char* plz, const char* ort) {
    l.setze(Gemeinde, "Stadt Musterstadt");
    l.setze(Strasse, strasse);
    l.setze(PLZ, plz);
    l.setze(Ort, ort);
    l.setze(Telefon, "01234 5678-0");
    l.setze(Fax, "01234 5678-99");
    l.setze(EMail, "klaerwerk@musterstadt.example");
}

void Monatsbericht(Limits& l) {
    for (int n = 1; n <= 4; ++n)
        l.setze(RGM(n), 1);
    l.setze(Gesamtzulauf_hochrechnen, true);
    l.setze(RG14, 1);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 61})
        l.setze(CB(n), CB(n).vorgabe);
    l.setze(Textzusatz(1), "Demo-Anlage, Werte erzeugt");
    l.setze(Fremdwassertage, 0);
    l.setze(Fremdwasserberechnung_1, true);
}

// Permit limits, each also as its permit value; the declared values lie below them.
void Grenzwerte(Limits& l) {
    using namespace musterstadt;
    struct Grenzwert {
        int nummer; // of "Bescheidsgrenzwerte_", "Erklärte_Grenzwerte_" and the older keys
        double bescheid, erklaert;
    };
    constexpr Grenzwert kGrenzwerte[] = {
        {1, kGrenzwert_BSB, 12}, {2, kGrenzwert_CSB, 60}, {3, kGrenzwert_NGes, 15},
        {4, kGrenzwert_NH4, 8},  {5, kGrenzwert_P, 0.8},
    };
    for (const auto& g : kGrenzwerte) {
        l.setze(Limit(g.nummer), g.bescheid);
        l.setze(Bescheidsgrenzwerte(g.nummer), g.bescheid);
        l.setze(Erklaerte_Grenzwerte(g.nummer), g.erklaert);
    }
}

// The estimated annual wastewater volume Qs and what the settings dialog
// sums it from, so that the dialog shows and stores the same figure:
// drinking water 1150000 m³ of which 8 % does not reach the plant, own
// supply 40000 m³, other 12000 m³, trade and industry 148000 m³.
void Jahresschmutzwasser(Limits& l) {
    constexpr const char* kMengen[] = {"1150000", "8", "40000", "0", "12000", "148000"};
    for (int n = 6; n <= 11; ++n)
        l.setze(Schmutzwassermengen(n), kMengen[n - 6]);
    l.setze(Schmutzwassermenge, "1258000");
}

// Inflow limits of the dry-weather hourly and daily inflow and of the
// hourly inflow on other days (the design maximum): only a rain wave running
// off goes beyond the dry-weather ones.
void Zulaufgrenzwerte(Limits& l) {
    using namespace musterstadt;
    constexpr double kTw_Stunde = 324.0, kTw_Tag = 5500.0; // m³/h, m³/d
    l.setze(Zulaufgrenzen(12), kTw_Stunde);
    l.setze(Zulaufgrenzen(13), kTw_Tag);
    l.setze(Zulaufgrenzen(14), kQmax_Sekunde * 3.6);
}

void Jahresbericht(Limits& l) {
    using namespace musterstadt;
    Jahresschmutzwasser(l);
    Zulaufgrenzwerte(l);
    Grenzwerte(l);
    // Exceedances count from May to October or at wastewater of 12 °C and more.
    l.setze(UebStart, 5);
    l.setze(UebEnde, 10);
    l.setze(UeberZeit, true);
    l.setze(TempIndex, Temperatur_Belebung);
    l.setze(UeberTemp, 12);
    l.setze(DaBay_AllStat, false);
}

void Rollen_Musterstadt(Limits& l) {
    using namespace musterstadt;
    l.rollen(Rollengruppe::MesZul,
             {BSB_Zulauf, CSB_Zulauf, NH4_Zulauf, NO3_Zulauf, 0, P_Zulauf, N_Zulauf});
    l.rollen(Rollengruppe::MesZulBio,
             {BSB_Vorklaerung, CSB_Vorklaerung, 0, 0, 0, P_Vorklaerung, N_Vorklaerung});
    l.rollen(Rollengruppe::MesAbl, {BSB_Ablauf, CSB_Ablauf, NH4_Ablauf, NO3_Ablauf, NO2_Ablauf,
                                    P_Ablauf, N_Ablauf, 0, AFS_Ablauf});
    l.rollen(Rollengruppe::FraZul,
             {BSB_Fracht_Zulauf, CSB_Fracht_Zulauf, P_Fracht_Zulauf, N_Fracht_Zulauf});
    l.rollen(Rollengruppe::FraZulBio, {BSB_Fracht_Vorklaerung, CSB_Fracht_Vorklaerung,
                                       P_Fracht_Vorklaerung, N_Fracht_Vorklaerung});
    l.rollen(Rollengruppe::FraAbl,
             {BSB_Fracht_Ablauf, CSB_Fracht_Ablauf, P_Fracht_Ablauf, N_Fracht_Ablauf});
    l.rollen(Rollengruppe::Zulauf, {Zulauf_min, Zulauf_max, Zulauf});
    l.rollen(Rollengruppe::Abbau, {Abbau_BSB, Abbau_CSB, Abbau_P, Abbau_N});
    l.rollen(Rollengruppe::Auslast, {Auslastung, Einwohnerwerte});
    l.rollen(Rollengruppe::StromGB, {Strom, Strom_Biologie});
}

void Stufen(Limits& l) {
    for (const TextSchluessel* k : {&BSBStufen, &CSBStufen, &NH4Stufen, &PgesStufen, &NGesStufen})
        l.setze(*k, k->vorgabe);
}

} // namespace

std::string Limits_Musterstadt(const Demokatalog& katalog) {
    using namespace musterstadt;
    Limits l;
    Adresse(l, "Am Klärwerk 1", "D-12345", "Musterstadt");
    l.setze(Einwohner, std::to_string(kEinwohner));
    l.setze(Qmax, Dezimal_als_Text(kQmax_Sekunde));
    l.setze(Abgabenummer, "123 456 789 012");
    l.setze(Pumpstation, false);
    l.setze(Ablaufwerte, true);
    l.setze(Ausbaugroesse, kAusbaugroesse);
    // Inhabitants and industry at night; the rest of the night minimum is extraneous water.
    l.setze(Nachtzufluss, 5);
    Monatsbericht(l);
    l.setze(Geschaetzte_Werte(1), 5);
    Jahresbericht(l);
    Rollen_Musterstadt(l);
    l.setze(Alias(Wetter), Wetteralias());
    l.formeloptionen(katalog);
    l.setze(Zusatzindex_1, Niederschlag);
    l.setze(Zusatzindex_2, Temperatur_Belebung);
    Stufen(l);
    return l.inhalt();
}

std::string Limits_Talweg(const Demokatalog& katalog) {
    using namespace talweg;
    Limits l;
    Adresse(l, "Talweg 12", "D-12347", "Musterstadt-Talheim");
    l.setze(Einwohner, std::to_string(kEinwohner));
    l.setze(Pumpstation, true);
    l.setze(Ablaufwerte, false);
    l.setze(Teilanlage, "Talweg");
    // A pump station has no laboratory values after pre-clarification.
    for (int n = 1; n <= 4; ++n)
        l.setze(RGM(n), 0);
    l.setze(Gesamtzulauf_hochrechnen, true);
    for (int g = 0; g < kRollengruppen; ++g)
        l.rollen(Rollengruppe(g));
    l.rollen(Rollengruppe::Zulauf, {0, 0, Foerdermenge});
    l.rollen(Rollengruppe::StromGB, {Strom});
    l.setze(Alias(Wetter), Wetteralias());
    l.formeloptionen(katalog);
    return l.inhalt();
}

} // namespace tavona::server::demo
