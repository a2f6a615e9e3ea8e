/*
 * Builds a report template from JSON text: Json_lesen gives the tree, and Vorlage walks it into
 * page size, head and foot texts, and tables with their columns. Missing keys take defaults, and
 * wrongly typed values are errors. Each content check throws Inhaltsfehler with the line of the
 * offending value. Vorlage_aus_Text catches these and JSON syntax errors alike and returns a
 * message naming the file and line instead of a template.
 */
#include "report/berichtsvorlage.h"

#include "report/json_lesen.h"

#include <fstream>
#include <sstream>

namespace tavona::bericht {

namespace {

// A fault in the template's content, at the line of the value.
struct Inhaltsfehler {
    int Zeile;
    std::string Text;
};

// Throwing instead of returning lets the nested readers stop at the first fault without checking
// results.
[[noreturn]] void falsch(const JsonWert& w, const std::string& text) {
    throw Inhaltsfehler{w.Zeile, text};
}

// A missing key gives the default. A key that is present but not a number is an error, even when a
// default exists.
double zahl(const JsonWert& o, const char* name, double vorgabe) {
    const JsonWert* w = o.feld(name);
    if (!w) {
        return vorgabe;
    }
    if (!w->zahl()) {
        falsch(*w, std::string("\"") + name + "\" muss eine Zahl sein");
    }
    return *w->zahl();
}

// The int conversion cuts the fraction toward zero, so 12.9 becomes 12.
int ganz(const JsonWert& o, const char* name, int vorgabe) {
    return int(zahl(o, name, vorgabe));
}

std::string text(const JsonWert& o, const char* name, const std::string& vorgabe) {
    const JsonWert* w = o.feld(name);
    if (!w) {
        return vorgabe;
    }
    if (!w->text()) {
        falsch(*w, std::string("\"") + name + "\" muss ein Text sein");
    }
    return *w->text();
}

Anker ausrichtung(const JsonWert& o) {
    const std::string a = text(o, "ausrichtung", "links");
    if (a == "links") {
        return Anker::unten_links;
    }
    if (a == "rechts") {
        return Anker::unten_rechts;
    }
    if (a == "mitte") {
        return Anker::unten_mitte;
    }
    // This is reached only for a value other than the default "links", which must have come from a
    // present "ausrichtung" key.
    falsch(*o.feld("ausrichtung"), "Ausrichtung \"" + a + "\" unbekannt (links, rechts, mitte)");
}

const JsonListe& liste(const JsonWert& o, const char* name) {
    // The empty list is static so that the reference returned for a missing key stays valid.
    static const JsonListe leer;
    const JsonWert* w = o.feld(name);
    if (!w) {
        return leer;
    }
    if (!w->liste()) {
        falsch(*w, std::string("\"") + name + "\" muss eine Liste [...] sein");
    }
    return *w->liste();
}

void objekt(const JsonWert& w, const char* was) {
    if (!w.objekt()) {
        falsch(w, std::string(was) + " muss ein Objekt {...} sein");
    }
}

std::vector<Vorlagentext> Texte(const JsonWert& o, const char* name) {
    std::vector<Vorlagentext> texte;
    for (const JsonWert& t : liste(o, name)) {
        objekt(t, "Ein Text");
        // "text" has to be present but may be empty. The other keys default to position 0,0,
        // height 35, style 0 and left alignment.
        if (!t.feld("text")) {
            falsch(t, "Text ohne \"text\"");
        }
        texte.push_back({ganz(t, "x", 0), ganz(t, "y", 0), text(t, "text", ""),
                         ganz(t, "hoehe", 35), ganz(t, "stil", 0), ausrichtung(t)});
    }
    return texte;
}

Vorlagentabelle Tabelle(const JsonWert& t) {
    objekt(t, "Eine Tabelle");
    Vorlagentabelle tab;
    tab.Name = text(t, "name", "");
    // The leading ":" matches the names that Berichtsjob::Tabelle_aktivieren is given.
    if (tab.Name.empty() || tab.Name[0] != ':') {
        falsch(t, "Tabellenname muss mit \":\" beginnen");
    }
    // Each missing value keeps the default that Vorlagentabelle sets.
    tab.x = ganz(t, "x", tab.x);
    tab.oben = ganz(t, "oben", tab.oben);
    tab.unten = ganz(t, "unten", tab.unten);
    tab.Zeilenhoehe = ganz(t, "zeilenhoehe", tab.Zeilenhoehe);
    tab.Hoehe = ganz(t, "hoehe", tab.Hoehe);
    tab.Bloecke = ganz(t, "bloecke", tab.Bloecke);
    tab.Blockabstand = ganz(t, "blockabstand", tab.Blockabstand);
    if (const JsonWert* k = t.feld("kopfzeile")) {
        if (!k->wahrheit()) {
            falsch(*k, "\"kopfzeile\" muss true oder false sein");
        }
        tab.Kopfzeile = *k->wahrheit();
    }
    // This is checked after every number is read and before the columns. Rows are placed from oben
    // down toward unten, one positive row height at a time.
    if (tab.Zeilenhoehe <= 0 || tab.Bloecke < 1 || tab.unten >= tab.oben) {
        falsch(t, "Tabelle braucht zeilenhoehe > 0, bloecke >= 1 und unten unter oben");
    }
    for (const JsonWert& s : liste(t, "spalten")) {
        objekt(s, "Eine Spalte");
        // The column width defaults to 300. The title may be empty, but the field name may not.
        Vorlagenspalte sp{text(s, "titel", ""), text(s, "feld", ""), ganz(s, "breite", 300),
                          ausrichtung(s)};
        if (sp.Feld.empty() || sp.Breite <= 0) {
            falsch(s, "Spalte braucht \"feld\" und eine Breite > 0");
        }
        tab.Spalten.push_back(std::move(sp));
    }
    if (tab.Spalten.empty()) {
        falsch(t, "Tabelle ohne Spalten");
    }
    return tab;
}

Berichtsvorlage Vorlage(const JsonWert& wurzel) {
    objekt(wurzel, "Die Vorlage");
    Berichtsvorlage v;
    // The page size is checked only when "seite" is given; otherwise the defaults of
    // Berichtsvorlage stand.
    if (const JsonWert* seite = wurzel.feld("seite")) {
        objekt(*seite, "\"seite\"");
        v.Breite_mm = zahl(*seite, "breite", v.Breite_mm);
        v.Hoehe_mm = zahl(*seite, "hoehe", v.Hoehe_mm);
        v.Schrift = text(*seite, "schrift", v.Schrift);
        if (v.Breite_mm <= 0 || v.Hoehe_mm <= 0) {
            falsch(*seite, "Seite braucht Breite und Höhe über 0");
        }
    }
    v.Kopf = Texte(wurzel, "kopf");
    v.Fuss = Texte(wurzel, "fuss");
    // Tables keep file order, which decides which enabled table aktive_Tabelle picks first.
    for (const JsonWert& t : liste(wurzel, "tabellen")) {
        v.Tabellen.push_back(Tabelle(t));
    }
    return v;
}

// Produces messages such as "Vorlage bericht.json, Zeile 12: Tabelle ohne Spalten".
std::string Meldung(const std::string& datei, int zeile, const std::string& text) {
    return "Vorlage " + datei + ", Zeile " + std::to_string(zeile) + ": " + text;
}

} // namespace

std::variant<Berichtsvorlage, std::string> Vorlage_aus_Text(const std::string& inhalt,
                                                            const std::string& dateiname) {
    try {
        return Vorlage(Json_lesen(inhalt));
    } catch (const JsonFehler& f) {
        return Meldung(dateiname, f.Zeile, f.what());
    } catch (const Inhaltsfehler& f) {
        return Meldung(dateiname, f.Zeile, f.Text);
    }
}

std::variant<Berichtsvorlage, std::string> Vorlage_lesen(const std::filesystem::path& datei) {
    // The file is read in binary mode, so its bytes reach the parser as stored. Any failure to
    // open it is reported as "nicht gefunden".
    std::ifstream f(datei, std::ios::binary);
    if (!f) {
        return "Vorlage " + datei.string() + " nicht gefunden";
    }
    std::ostringstream inhalt;
    inhalt << f.rdbuf();
    return Vorlage_aus_Text(inhalt.str(), datei.string());
}

} // namespace tavona::bericht
