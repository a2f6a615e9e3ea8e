// A server killed in the middle of writes: every write it confirmed with "OK"
// is there after the restart, and the database is intact.

#include "server/servertest.h"

#include "core/kalender.h"

#include <atomic>
#include <mutex>
#include <thread>

using namespace tavona;
using namespace tavona::test;

namespace {

class Absturz : public ServerTest {};

// The file writer `nr` sends with its `i`-th day.
std::string Dateiname(int nr, int i) {
    return std::string("S").append(std::to_string(nr)).append("_").append(std::to_string(i));
}

// What one writer sent for one day: the last value confirmed and the one in flight.
struct Stand {
    double bestaetigt = kFehlwert;
    double unterwegs = kFehlwert;
};

} // namespace

TEST_F(Absturz, Bestaetigte_Schreibvorgaenge_ueberleben_SIGKILL) {
    constexpr int kSchreiber = 4;
    constexpr int kTageJeSchreiber = 5;
    std::vector<Stand> tage(kSchreiber * kTageJeSchreiber);
    std::vector<int> dateien(kSchreiber, 0); // files confirmed per writer
    std::atomic<bool> weiter = true;
    std::mutex sperre;

    const auto schreiben = [&](int nr) {
        try {
            Testclient c(server->port());
            if (!c.anmelden(kVerwalter, kVerwalterKennwort))
                return;
            for (int i = 0; weiter; ++i) {
                const int index = nr * kTageJeSchreiber + i % kTageJeSchreiber;
                const std::string tag = Datum_formatieren(Datum_kodieren(2024, 1, 1 + index));
                {
                    std::lock_guard g(sperre);
                    tage[index].unterwegs = i;
                }
                if (c.anfrage("DW", kAnlage, tag, "", Tag_mit_Wert(tag, i)).kopf.sAntwort != "OK")
                    return;
                const std::string name = Dateiname(nr, i);
                if (c.anfrage("WX", kAnlage, tag, name, name).kopf.sAntwort != "OK")
                    return;
                std::lock_guard g(sperre);
                tage[index].bestaetigt = i;
                dateien[nr] = i + 1;
            }
        } catch (const std::exception&) {
            // The server died under our feet: that is the point.
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kSchreiber; ++i)
        threads.emplace_back(schreiben, i);
    std::this_thread::sleep_for(700ms);
    server->toeten();
    weiter = false;
    for (auto& t : threads)
        t.join();

    EXPECT_EQ(Speicherzustand(verzeichnis.pfad()), "ok");
    server_starten();
    for (std::size_t index = 0; index < tage.size(); ++index) {
        const std::string tag = Datum_formatieren(Datum_kodieren(2024, 1, 1 + int(index)));
        const auto satz = Tagessatz::lesen(client->anfrage("DR", kAnlage, tag).nutzlast);
        ASSERT_TRUE(satz) << tag;
        // The write in flight may or may not have made it; the confirmed one has.
        if (satz->wert(2) != tage[index].unterwegs) {
            EXPECT_EQ(satz->wert(2), tage[index].bestaetigt) << tag;
        }
    }
    for (int nr = 0; nr < kSchreiber; ++nr) {
        EXPECT_GT(dateien[nr], 0) << "Schreiber " << nr << " kam nicht zum Zug";
        for (int i = 0; i < dateien[nr]; ++i) {
            const std::string name = Dateiname(nr, i);
            EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, name).nutzlast, name);
        }
    }
    EXPECT_EQ(Speicherzustand(verzeichnis.pfad()), "ok");
}
