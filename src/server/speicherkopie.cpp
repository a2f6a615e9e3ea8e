/*
 * Copies every TAVONA table from one store to another row by row and computes for each table a row
 * count and an order-independent SHA-256 checksum. `Tabellen` lists the tables with the kinds of
 * their columns, and `Auswahl` and `Einfuegen` build the SELECT and INSERT from that list.
 * `Tabelle_lesen` walks a table once, hashing each row and handing it to a callback.
 * `Speicher_kopieren` uses that callback to insert into the target, reads the target back with
 * `Speicherstand` before committing, and commits only when every table matches.
 */
#include "server/speicherkopie.h"

#include "server/speicher.h"

#include <QCryptographicHash>

#include <algorithm>
#include <functional>

namespace tavona::server {
namespace {

// Chooses which getter reads and which binder writes a column, so each value keeps its type
// between the two dialects.
enum class Art { Zahl, Text, Bytes };

struct Spalte {
    const char* name;
    Art art;
};

struct Tabelle {
    const char* name;
    std::vector<Spalte> spalten;
};

// In the order the references need: plants before their days and results.
const std::vector<Tabelle>& Tabellen() {
    // Column order must match the placeholders of `Einfuegen` and the positions read in
    // `Zeilenbytes` and `Zeile_schreiben`, since all three address columns by position.
    static const std::vector<Tabelle> liste = {
        {"anlagen",
         {{"nummer", Art::Zahl}, {"name", Art::Text}, {"beginn", Art::Zahl}, {"ende", Art::Zahl}}},
        {"tage", {{"anlage", Art::Zahl}, {"datum", Art::Zahl}, {"satz", Art::Bytes}}},
        {"dateien",
         {{"anlage", Art::Zahl},
          {"schluessel", Art::Text},
          {"name", Art::Text},
          {"inhalt", Art::Bytes}}},
        {"monatsergebnisse",
         {{"anlage", Art::Zahl}, {"jahr", Art::Zahl}, {"monat", Art::Zahl}, {"satz", Art::Bytes}}},
        {"jahresstatistiken", {{"anlage", Art::Zahl}, {"jahr", Art::Zahl}, {"satz", Art::Bytes}}},
        {"benutzer",
         {{"name", Art::Text},
          {"salz", Art::Bytes},
          {"schluessel", Art::Bytes},
          {"runden", Art::Zahl},
          {"stufe", Art::Zahl}}},
    };
    return liste;
}

std::string Auswahl(const Tabelle& t) {
    std::string sql = "SELECT ";
    // For "anlagen" this gives "SELECT nummer, name, beginn, ende FROM anlagen".
    for (std::size_t i = 0; i < t.spalten.size(); ++i)
        sql += (i ? ", " : "") + std::string(t.spalten[i].name);
    return sql + " FROM " + t.name;
}

std::string Einfuegen(const Tabelle& t) {
    std::string namen, platz;
    for (std::size_t i = 0; i < t.spalten.size(); ++i) {
        namen += (i ? ", " : "") + std::string(t.spalten[i].name);
        // Three columns give the placeholders "?1, ?2, ?3".
        platz += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT INTO " + std::string(t.name) + " (" + namen + ") VALUES (" + platz + ")";
}

// A row as bytes that tell every value apart (length before each value).
std::string Zeilenbytes(const Tabelle& t, const Anweisung& a) {
    std::string bytes;
    for (std::size_t i = 0; i < t.spalten.size(); ++i) {
        const int s = int(i);
        const std::string wert = t.spalten[i].art == Art::Zahl   ? std::to_string(a.ganzzahl(s))
                                 : t.spalten[i].art == Art::Text ? a.text(s)
                                                                 : a.blob(s);
        // The length prefix keeps neighbouring values apart: 1 and "23" give "1:12:23", while 12
        // and "3" give "2:121:3".
        bytes += std::to_string(wert.size()) + ":" + wert;
    }
    return bytes;
}

// Reads every row of the table; the rows' hashes are sorted before they are
// summed up, because the two databases may sort text keys differently.
Tabellenstand Tabelle_lesen(Datenbank& db, const Tabelle& t,
                            const std::function<void(const Anweisung&)>& je_Zeile) {
    auto a = db.anweisung(Auswahl(t));
    std::vector<QByteArray> zeilen;
    while (a.schritt()) {
        const std::string bytes = Zeilenbytes(t, a);
        zeilen.push_back(QCryptographicHash::hash(
            QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256));
        je_Zeile(a);
    }
    // Sorting the row hashes makes the sum independent of the order in which each database returns
    // its rows.
    std::sort(zeilen.begin(), zeilen.end());
    QCryptographicHash summe(QCryptographicHash::Sha256);
    for (const auto& z : zeilen)
        summe.addData(z);
    return {t.name, std::int64_t(zeilen.size()), summe.result().toHex().toStdString()};
}

void Zeile_schreiben(const Tabelle& t, const Anweisung& quelle, Anweisung& ziel) {
    for (std::size_t i = 0; i < t.spalten.size(); ++i) {
        const int s = int(i);
        switch (t.spalten[i].art) {
        case Art::Zahl:
            // Result columns are counted from 0, placeholders from 1.
            ziel.binden(s + 1, quelle.ganzzahl(s));
            break;
        case Art::Text:
            ziel.binden_text(s + 1, quelle.text(s));
            break;
        case Art::Bytes:
            ziel.binden_blob(s + 1, quelle.blob(s));
            break;
        }
    }
    ziel.ausfuehren();
}

} // namespace

std::vector<Tabellenstand> Speicherstand(Datenbank& db) {
    Lesetransaktion t(db);
    std::vector<Tabellenstand> stand;
    // The callback does nothing, so this only reads; the `Lesetransaktion` makes every table come
    // from the same state.
    for (const Tabelle& tabelle : Tabellen())
        stand.push_back(Tabelle_lesen(db, tabelle, [](const Anweisung&) {}));
    return stand;
}

std::vector<Tabellenstand> Speicher_kopieren(Datenbank& quelle, Datenbank& ziel) {
    Lesetransaktion lesen(quelle);
    Transaktion schreiben(ziel);
    Leere_Tabellen_anlegen(ziel);
    std::vector<Tabellenstand> gelesen;
    for (const Tabelle& t : Tabellen()) {
        // Prepared once per table and run once for each row the source yields.
        auto einfuegen = ziel.anweisung(Einfuegen(t));
        gelesen.push_back(Tabelle_lesen(
            quelle, t, [&](const Anweisung& zeile) { Zeile_schreiben(t, zeile, einfuegen); }));
    }
    // Compared before the commit: a copy that differs leaves the target empty.
    const std::vector<Tabellenstand> kopiert = Speicherstand(ziel);
    // `kopiert[i]` and `gelesen[i]` line up because both lists follow the order of `Tabellen()`.
    for (std::size_t i = 0; i < gelesen.size(); ++i)
        if (!(kopiert[i] == gelesen[i]))
            throw Speicherfehler("Die Kopie der Tabelle " + gelesen[i].tabelle +
                                 " weicht von der Quelle ab (" + std::to_string(gelesen[i].zeilen) +
                                 " Zeilen gelesen, " + std::to_string(kopiert[i].zeilen) +
                                 " im Ziel); das Ziel bleibt leer.");
    // Reached only when every table's count and checksum match the source.
    schreiben.bestaetigen();
    return kopiert;
}

} // namespace tavona::server
