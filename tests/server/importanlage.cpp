#include "server/importanlage.h"
#include "gemeinsam/testspeicher.h"

#include "catalogue/katalogsatz.h"
#include "catalogue/satzfolge.h"
#include "server/dateiablage.h"
#include "server/speicher.h"

#include <fstream>

namespace tavona::test {
namespace {

katalog::Katalogsatz Parameter(int index, const std::string& name, double unten, double oben,
                               const std::string& formel = "") {
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = 1;
    s.Name = name;
    s.Eingabe_unten = unten;
    s.Eingabe_oben = oben;
    s.Formel = formel;
    return s;
}

} // namespace

void Importanlage::SetUp() {
    ServerTest::SetUp();
    auto zulauf = Parameter(Zulauf, "Zulauf", 0, 20000);
    zulauf.Warnung_unten = 100;
    zulauf.Warnung_oben = 5000;
    const std::vector<katalog::Katalogsatz> saetze = {
        Parameter(Wetter, "Wetter", 0, 9),
        zulauf,
        Parameter(CSB, "CSB Zulauf", 0, 2000),
        Parameter(Fracht, "CSB-Fracht", 0, 1e9, "w00003*w00002/1000"),
        Parameter(Zulaufsumme, "Zulaufsumme", 0, 1e9, "S00002"),
    };
    auto db = server::Speicher_oeffnen(Testspeicherort(verzeichnis.pfad()));
    server::Dateiablage ablage(*db);
    ablage.ablegen(1, "XNAM32.TVW", katalog::Saetze_schreiben(saetze));
    ablage.ablegen(1, "XGRUP.TVW", "1,Werte\r\n");
    ablage.ablegen(1, "LIMITS.INI", "[Summenberechnung]\r\nPar_11=1\r\n");
}

std::filesystem::path Importanlage::datei(const std::string& name, const std::string& inhalt) {
    const auto pfad = verzeichnis / name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

Tagessatz Importanlage::tag(const std::string& datum) {
    return *Tagessatz::lesen(client->anfrage("DR", kAnlage, datum).nutzlast);
}

void Importanlage::speichern(const std::string& datum, const std::map<int, double>& werte) {
    Tagessatz satz = leerer_Tag(datum);
    for (const auto& [slot, wert] : werte)
        satz.setze(slot, wert);
    ASSERT_EQ(client->anfrage("DW", kAnlage, datum, "", satz.schreiben()).kopf.sAntwort, "OK");
}

} // namespace tavona::test
