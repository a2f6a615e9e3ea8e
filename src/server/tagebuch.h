#pragma once
// The plants and their diaries: one day record per plant and day, without
// gaps, from the plant's first day to its last. `beginn` and `ende` are day
// counts since 30.12.1899; a diary that has no day yet has ende = beginn - 1.

#include "core/tagessatz.h"
#include "server/datenbank.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::server {

struct Anlage {
    int nummer = 0;
    std::string name;
    std::int64_t beginn = 0;
    std::int64_t ende = 0;

    bool enthaelt(std::int64_t tag) const { return tag >= beginn && tag <= ende; }
    std::int64_t satzzahl() const { return ende - beginn + 1; }
};

// A plant and its record of one day, read together.
struct Tagfund {
    Anlage anlage;
    // Nothing when the diary holds no record of that day.
    std::optional<std::string> satz;
};

class Tagebuch {
public:
    explicit Tagebuch(Datenbank& db) : db_(db) {}

    std::vector<Anlage> anlagen();
    std::optional<Anlage> anlage(int nummer);

    // Inside a write transaction: no other server creates plants until it
    // ends (a check for "no plants yet" stays true for the transaction).
    void anlagen_sperren();

    // The plant gets the next number; its diary runs from `beginn` to `heute`.
    Anlage anlegen(std::string_view name, std::int64_t beginn, std::int64_t heute);

    // Empty day records up to `heute` for every plant; the plants whose diary grew.
    std::vector<int> fortschreiben(std::int64_t heute);

    // The stored record of a day of the diary.
    std::optional<std::string> tag(int anlage, std::int64_t tag);
    // The plant with the record of that day, in one statement (a read of a
    // day is the most frequent request); nothing when there is no such plant.
    std::optional<Tagfund> tag_mit_anlage(int anlage, std::int64_t tag);
    // The day carries the lock mark.
    bool gesperrt(int anlage, std::int64_t tag);

    enum class Ergebnis { Geschrieben, KeineAnlage, AusserhalbFenster, Gesperrt };
    // Window and lock are checked in the transaction that writes.
    Ergebnis schreiben(int anlage, std::int64_t tag, const Tagessatz& satz);

    // The month file: the month's records of the diary in date order.
    std::string monat(int anlage, int jahr, int monat);

    // Marks every day of the diary up to `bis` as locked; the number of days
    // that were not locked before.
    int sperren(int anlage, std::int64_t bis);
    // Takes the mark off the days from `von` to `bis`; the number of days
    // that were locked.
    int entsperren(int anlage, std::int64_t von, std::int64_t bis);

private:
    int sperre_setzen(int anlage, std::int64_t von, std::int64_t bis, bool sperre);
    bool verlaengern(const Anlage& a, std::int64_t heute);

    Datenbank& db_;
};

} // namespace tavona::server
