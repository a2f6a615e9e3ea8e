#pragma once
// A data server that answers "DR" from day records kept in memory; the date
// window spans the stored days. Days listed in `gestoert` fail as a network
// error would.

#include "core/server.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace tavona::test {

class TageServer : public Server {
public:
    std::map<double, Tagessatz> tage;
    std::set<double> gestoert;
    std::vector<double> abgefragt; // every day asked for with "DR"

    // Every day from `von` to `bis` with `wert(index, tag)` in the given slots.
    template <typename F>
    void fuellen(double von, double bis, const std::vector<int>& slots, F wert) {
        for (double tag = von; tag <= bis; tag += 1.0) {
            Tagessatz satz = Tagessatz::leer(Datum_dekodieren(tag));
            for (int i : slots)
                satz.setze(i, wert(i, tag));
            tage[tag] = satz;
        }
        daten_.DataInfo.MinDatum = tage.begin()->first;
        daten_.DataInfo.MaxDatum = tage.rbegin()->first;
        daten_.DataInfo.Satzzahl = int(tage.size());
    }

    bool ServerBefehl(const std::string& befehl, const std::string&, double datum) override {
        if (befehl != "DR")
            return false;
        const double tag = std::floor(datum);
        abgefragt.push_back(tag);
        if (gestoert.contains(tag))
            return false;
        const auto it = tage.find(tag);
        if (it != tage.end())
            daten_.Empfangssatz = it->second;
        return true;
    }
};

} // namespace tavona::test
