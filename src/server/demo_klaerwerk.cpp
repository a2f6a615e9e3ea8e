/*
 * Simulates one day of measurements at the Musterstadt treatment plant from a weather day and
 * writes the values into a Messtag. messen runs the steps in a fixed order: weather, inflow
 * hydraulics, inflow laboratory, effluent, energy meters and operation. Later steps use the
 * Hydraulik and Zulaufwerte returned by earlier ones. All steps draw from the one Zufall member,
 * so every value depends on how many draws came before. Across days the object carries the runoff
 * wave, infiltration, meter readings, the disturbance counter and yesterday's dryness, which is
 * why one Klaerwerk must see the days in order.
 */
#include "server/demo_klaerwerk.h"

#include "server/demo_anlagen.h"
#include "server/demo_tageswerte.h"
#include "server/demo_zufall.h"

#include <algorithm>
#include <cmath>

namespace tavona::server::demo {
namespace {

using namespace musterstadt;

// Every Klaerwerk seeds z_ with this same constant.
constexpr std::uint64_t kSaat = 0x4D5553544552ULL;
constexpr double kSchmutzwasser_je_Einwohner = 0.125; // m³/d
// 1 l/s for a day is 86400 l, or 86.4 m³. Dividing m³/d by this gives l/s, so 8640 m³/d becomes
// 100 l/s.
constexpr double kSekunden_je_Tag = 86.4;             // m³/d per l/s
// Daily loads per inhabitant in kg.
constexpr double kBSB_Last = 0.058, kNH4_Last = 0.0075, kP_Last = 0.0017;
// How often something is missing or goes wrong.
constexpr double kEinzelwert_fehlt = 0.01, kProbe_fehlt = 0.012, kStoerung_beginnt = 0.008;

struct Hydraulik {
    double menge;         // m³/d
    double trockenwetter; // m³/d without the rain
    double wochenfaktor;

    // 1 in dry weather, down to about 0.3 when the rain dilutes the wastewater.
    double verduennung() const { return trockenwetter / menge; }
};

// Inflow concentrations in mg/l, also on days without a sample.
struct Zulaufwerte {
    double bsb, csb, n, p;
    double p_fracht; // kg/d
};

class Klaerwerk {
public:
    void messen(const Wettertag& w, Messtag& m);

private:
    void einzeln(Messtag& m, int index, double wert);
    Hydraulik zulauf(const Wettertag& w, Messtag& m);
    Zulaufwerte zulauf_labor(const Wettertag& w, const Hydraulik& h, double temperatur, Messtag& m);
    void ablauf(const Wettertag& w, const Hydraulik& h, const Zulaufwerte& zu, double temperatur,
                Messtag& m);
    void energie(const Hydraulik& h, Messtag& m);
    void betrieb(const Wettertag& w, double temperatur, double p_fracht, Messtag& m);
    bool gestoert();

    Zufall z_{kSaat};
    double welle_ = 0.0;       // m³/d of rain water still running off
    double grundwasser_ = 0.0; // m³/d of extra infiltration after wet weeks
    // The meters start at non-zero readings and only ever grow by each day's rounded consumption.
    double zaehler_ = 1254300.0, zaehler_biologie_ = 802150.0; // kWh
    // Counts the disturbed days still to come after the current one.
    int stoerung_ = 0;                                         // further disturbed days
    // Starts true, so rain on the first simulated day can already cause a flush.
    bool war_trocken_ = true;
};

// A single laboratory value: now and then it is missing.
void Klaerwerk::einzeln(Messtag& m, int index, double wert) {
    // With 1 % chance the value stays unset. The chance is drawn on every call, set or not.
    if (!z_.chance(kEinzelwert_fehlt))
        m.setze(index, wert);
}

Hydraulik Klaerwerk::zulauf(const Wettertag& w, Messtag& m) {
    const double woche = Wochenfaktor(w.tag);
    // Infiltration keeps 96 % a day and the wave keeps 45 %. After one day with abfluss 10 from
    // zero, grundwasser_ is 80 and welle_ is 4000. A dry day later they are 76.8 and 1800.
    grundwasser_ = 0.96 * grundwasser_ + 8.0 * w.abfluss;
    welle_ = 0.45 * welle_ + 400.0 * w.abfluss;
    // Extraneous water is highest in early spring.
    const double fremdwasser = 950.0 + 450.0 * Jahresgang(w.tag, 75) + grundwasser_;
    // Dry-weather flow: the inhabitants' wastewater scaled by the weekday factor, plus extraneous
    // water.
    const double trocken = kEinwohner * kSchmutzwasser_je_Einwohner * woche + fremdwasser;
    // 3 % noise, then a cap at kQmax_Tag, so the daily volume never exceeds it.
    const double menge = std::min((trocken + welle_) * (1.0 + 0.03 * z_.normal()), kQmax_Tag);
    const double mittel = menge / kSekunden_je_Tag;
    // Night minimum: about 42 % of the dry flow plus 30 % of the wave, in l/s.
    const double nacht =
        trocken / kSekunden_je_Tag * (0.42 + 0.03 * z_.normal()) + 0.3 * welle_ / kSekunden_je_Tag;
    const double spitze = mittel * (1.7 + 0.1 * z_.normal()) + 3.0 * w.abfluss;
    // Capped at the mean, so the minimum never exceeds the day's average flow.
    m.setze(Zulauf_min, std::min(nacht, mittel));
    // Keeps the peak between the mean and kQmax_Sekunde.
    m.setze(Zulauf_max, std::clamp(spitze, mittel, kQmax_Sekunde));
    m.setze(Zulauf, menge);
    return {menge, trocken, woche};
}

Zulaufwerte Klaerwerk::zulauf_labor(const Wettertag& w, const Hydraulik& h, double temperatur,
                                    Messtag& m) {
    // The first rain after dry days flushes the sewers.
    const double spuelstoss = war_trocken_ && w.abfluss > 2.0 ? 1.25 : 1.0;
    const double last = kEinwohner * h.wochenfaktor;
    // mg/l = kg/d × 1000 / m³/d. For example, 10000 inhabitants give 580 kg/d, which in 2000 m³ is
    // 290 mg/l. A higher volume dilutes the result.
    const double bsb =
        last * kBSB_Last * spuelstoss * (1.0 + 0.08 * z_.normal()) * 1000.0 / h.menge;
    const double csb = bsb * (2.05 + 0.12 * z_.normal());
    const double nh4 = last * kNH4_Last * (1.0 + 0.07 * z_.normal()) * 1000.0 / h.menge;
    const double n = nh4 * (1.38 + 0.05 * z_.normal());
    const double no3 = 0.6 + 0.3 * std::fabs(z_.normal()) + (welle_ > 1000.0 ? 0.8 : 0.0);
    const double p_fracht = last * kP_Last * (1.0 + 0.08 * z_.normal());
    const double p = p_fracht * 1000.0 / h.menge;
    // pH and temperature are drawn before the whole-sample check, so they can appear on days
    // without a sample.
    einzeln(m, pH_Zulauf, 7.7 + 0.15 * z_.normal());
    einzeln(m, Temperatur_Zulauf, temperatur + 0.4 + 0.2 * z_.normal());
    const Zulaufwerte zu{bsb, csb, n, p, p_fracht};
    // When the whole sample is missing, the concentrations are still returned, because the
    // effluent caps and the precipitant dosing need them.
    if (z_.chance(kProbe_fehlt))
        return zu;
    einzeln(m, BSB_Zulauf, bsb);
    einzeln(m, CSB_Zulauf, csb);
    einzeln(m, NH4_Zulauf, nh4);
    einzeln(m, NO3_Zulauf, no3);
    einzeln(m, P_Zulauf, p);
    einzeln(m, N_Zulauf, n);
    // Primary clarification removes about 30 % of BSB and CSB but only 7 to 10 % of P and N.
    einzeln(m, BSB_Vorklaerung, bsb * (0.70 + 0.04 * z_.normal()));
    einzeln(m, CSB_Vorklaerung, csb * (0.68 + 0.04 * z_.normal()));
    einzeln(m, P_Vorklaerung, p * (0.90 + 0.03 * z_.normal()));
    einzeln(m, N_Vorklaerung, n * (0.93 + 0.02 * z_.normal()));
    return zu;
}

// A disturbance (bulking sludge, a failed blower) lasts one to three days.
bool Klaerwerk::gestoert() {
    if (stoerung_ > 0) {
        --stoerung_;
        return true;
    }
    if (!z_.chance(kStoerung_beginnt))
        return false;
    // int() truncates, so a draw of 1.7 gives one further day. The starting day counts as
    // disturbed.
    stoerung_ = int(z_.gleich(0.0, 3.0));
    return true;
}

// Rain dilutes the effluent as well; the plant never lets more through than comes in.
void Klaerwerk::ablauf(const Wettertag& w, const Hydraulik& h, const Zulaufwerte& zu,
                       double temperatur, Messtag& m) {
    const bool stoerung = gestoert();
    // 1 in dry weather. With verduennung 0.3 the result is 0.58.
    const double verduennt = 0.4 + 0.6 * h.verduennung();
    const bool regen = w.abfluss > 5.0;
    double csb = 27.0 * std::exp(0.18 * z_.normal()) + (regen ? 4.0 : 0.0);
    double bsb = csb * (0.12 + 0.02 * z_.normal());
    // Nitrification slows down in cold water.
    double nh4 = 0.25 * std::exp(0.22 * std::max(0.0, 12.0 - temperatur)) *
                 std::exp(0.5 * z_.normal()) * (regen ? 1.3 : 1.0);
    double p = 0.42 * std::exp(0.3 * z_.normal());
    double afs = 6.0 * std::exp(0.4 * z_.normal());
    // A disturbance raises CSB, P and solids, and recomputes BSB from the raised CSB.
    if (stoerung) {
        csb *= z_.gleich(2.3, 3.2);
        bsb = csb * z_.gleich(0.15, 0.22);
        nh4 += z_.gleich(6.0, 14.0) * verduennt;
        p *= z_.gleich(2.0, 3.5);
        afs *= 3.0;
    }
    const double no3 = std::max(0.5, (7.0 + 1.2 * z_.normal()) * verduennt);
    const double no2 = 0.04 + 0.03 * nh4 + 0.02 * std::fabs(z_.normal());
    const double n = nh4 + no3 + no2 + std::max(0.5, (1.3 + 0.3 * z_.normal()) * verduennt);
    if (z_.chance(kProbe_fehlt))
        return;
    // The effluent cannot exceed a share of the inflow: with 40 mg/l BSB in, at most 20 goes out.
    einzeln(m, BSB_Ablauf, std::min(bsb, 0.5 * zu.bsb));
    einzeln(m, CSB_Ablauf, std::min(csb, 0.6 * zu.csb));
    einzeln(m, NH4_Ablauf, nh4);
    einzeln(m, NO3_Ablauf, no3);
    einzeln(m, NO2_Ablauf, no2);
    einzeln(m, P_Ablauf, std::min(p, 0.8 * zu.p));
    einzeln(m, N_Ablauf, std::min(n, 0.9 * zu.n));
    einzeln(m, AFS_Ablauf, afs);
}

void Klaerwerk::energie(const Hydraulik& h, Messtag& m) {
    // 1450 kWh plus 0.07 kWh per m³, rounded, so 10000 m³ gives about 2150 kWh.
    const double strom = std::round(1450.0 + 0.07 * h.menge + 30.0 * z_.normal());
    zaehler_ += strom;
    zaehler_biologie_ += std::round(strom * (0.62 + 0.01 * z_.normal()));
    // Only the readings are set. The catalogue derives the daily consumption through its Differenz
    // rows.
    m.setze(Stromzaehler, zaehler_);
    m.setze(Stromzaehler_Biologie, zaehler_biologie_);
}

void Klaerwerk::betrieb(const Wettertag& w, double temperatur, double p_fracht, Messtag& m) {
    // The sludge settles worse in winter.
    const double winter = -Jahresgang(w.tag, 200);
    m.setze(Temperatur_Belebung, temperatur);
    einzeln(m, pH_Ablauf, 7.3 + 0.12 * z_.normal());
    einzeln(m, Sauerstoff, 1.8 + 0.25 * z_.normal());
    // SV and TS are set or missing together, so Schlammindex, their quotient, always has both or
    // neither.
    if (!z_.chance(kEinzelwert_fehlt)) {
        m.setze(Schlammvolumen, 320.0 + 70.0 * winter + 25.0 * z_.normal());
        m.setze(Trockensubstanz, 3.3 + 0.3 * winter + 0.12 * z_.normal());
    }
    // About 8 l of precipitant per kg of phosphorus load.
    m.setze(Faellmittel, 8.0 * p_fracht + 20.0 * z_.normal());
    m.setze(Ueberschussschlamm, 42.0 + 6.0 * z_.normal());
}

void Klaerwerk::messen(const Wettertag& w, Messtag& m) {
    m.setze(Wetter, w.schluessel);
    m.setze(Lufttemperatur, w.lufttemperatur);
    m.setze(Niederschlag, w.niederschlag);
    // Rain water cools the wastewater.
    const double temperatur =
        13.0 + 5.5 * Jahresgang(w.tag, 220) + 0.4 * z_.normal() - 0.04 * std::min(w.abfluss, 25.0);
    const Hydraulik h = zulauf(w, m);
    const Zulaufwerte zu = zulauf_labor(w, h, temperatur, m);
    ablauf(w, h, zu, temperatur, m);
    energie(h, m);
    betrieb(w, temperatur, zu.p_fracht, m);
    // Updated last, so zulauf_labor always sees the previous day's dryness.
    war_trocken_ = w.schluessel <= kBewoelkt;
}

} // namespace

std::vector<Tagessatz> Tage_Musterstadt(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                        std::span<const Wettertag> wetter) {
    // A fresh Klaerwerk per call: each call starts from the same seed and starting state, and werk
    // lives until Tage_erzeugen returns.
    Klaerwerk werk;
    return Tage_erzeugen(katalog, formeln, wetter,
                         [&](const Wettertag& w, Messtag& m) { werk.messen(w, m); });
}

} // namespace tavona::server::demo
