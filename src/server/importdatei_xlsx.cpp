/*
 * Reads the first worksheet of an .xlsx workbook into an Importtabelle. The zip archive yields
 * sheet1.xml and, when present, sharedStrings.xml. The shared string table is parsed first into a
 * vector indexed by position. Each cell of the sheet is then resolved to text through that vector
 * and placed at its column within its row. Rows sit in a map keyed by row number, so they come out
 * sorted; rows without a non-empty cell are dropped, the first remaining row becomes the header,
 * and the others keep their workbook row numbers for the report.
 */
#include "server/importdatei_xlsx.h"

#include "server/zipdatei.h"

#include <QXmlStreamReader>

#include <map>
#include <optional>

namespace tavona::server {
namespace {

// Called after each reader loop, because atEnd() also turns true on a parse error; without this
// check a damaged part would simply read as a short one.
void pruefen(const QXmlStreamReader& r) {
    if (r.hasError())
        throw Importfehler("Die Arbeitsmappe ist beschädigt: " + r.errorString().toStdString());
}

// The texts inside one element (a shared string or an inline string may be
// split into formatted runs).
std::string text_bis_ende(QXmlStreamReader& r, QStringView ende) {
    // Concatenates every <t> below the element, so runs "Ab" and "c" give "Abc"; it stops at the
    // end tag named `ende`, leaving the caller's reader just after the element.
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"t")
            text += r.readElementText();
        else if (r.isEndElement() && r.name() == ende)
            break;
    }
    return text.toStdString();
}

std::vector<std::string> gemeinsame_Texte(const std::optional<std::string>& inhalt) {
    std::vector<std::string> texte;
    // A workbook without a shared string table gives an empty vector; any cell of type "s" then
    // throws in zelle_lesen.
    if (!inhalt)
        return texte;
    const QByteArray bytes = QByteArray::fromStdString(*inhalt);
    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            texte.push_back(text_bis_ende(r, u"si"));
    }
    pruefen(r);
    return texte;
}

// "BC12" → 54 (0-based column).
std::size_t spalte(QStringView bezug) {
    // Letters read as a base-26 number with A=1 until the first non-letter: "BC12" gives 2*26+3 =
    // 55, minus 1 is 54. A reference without letters gives 0.
    std::size_t n = 0;
    for (QChar c : bezug) {
        if (c < u'A' || c > u'Z')
            break;
        n = n * 26 + std::size_t(c.unicode() - u'A' + 1);
    }
    return n == 0 ? 0 : n - 1;
}

struct Zelle {
    std::size_t spalte;
    std::string text;
};

Zelle zelle_lesen(QXmlStreamReader& r, const std::vector<std::string>& texte, std::size_t neben) {
    const auto attribute = r.attributes();
    const QString bezug = attribute.value(QStringLiteral("r")).toString();
    const QString art = attribute.value(QStringLiteral("t")).toString();
    // Without an "r" attribute the cell goes to the current length of its row, which is the
    // position after the last filled cell.
    Zelle z{bezug.isEmpty() ? neben : spalte(bezug), {}};
    if (art == u"inlineStr") {
        z.text = text_bis_ende(r, u"c");
        return z;
    }
    QString wert;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"v")
            wert = r.readElementText();
        else if (r.isEndElement() && r.name() == u"c")
            break;
    }
    // Type "s" holds an index into the shared strings; a non-number or an index past the table
    // throws. Every other type keeps the text of <v> as stored, so a date stays its day count.
    if (art == u"s") {
        bool ok = false;
        const auto nr = std::size_t(wert.toULong(&ok));
        if (!ok || nr >= texte.size())
            throw Importfehler("Die Arbeitsmappe verweist auf einen fehlenden Text.");
        z.text = texte[nr];
    } else {
        z.text = wert.toStdString();
    }
    return z;
}

std::map<int, std::vector<std::string>> zeilen_lesen(const std::string& blatt,
                                                     const std::vector<std::string>& texte) {
    std::map<int, std::vector<std::string>> zeilen;
    const QByteArray bytes = QByteArray::fromStdString(blatt);
    QXmlStreamReader r(bytes);
    int zeile = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"row") {
            const auto nr = r.attributes().value(QStringLiteral("r")).toInt();
            // A row without a positive "r" counts on from the previous one.
            zeile = nr > 0 ? nr : zeile + 1;
        } else if (r.name() == u"c") {
            auto& zellen = zeilen[zeile];
            Zelle z = zelle_lesen(r, texte, zellen.size());
            // An empty cell does not widen the row, but zeilen[zeile] has already created the
            // entry; the erase_if in Xlsx_lesen removes rows that stay empty.
            if (z.text.empty())
                continue;
            if (zellen.size() <= z.spalte)
                zellen.resize(z.spalte + 1);
            zellen[z.spalte] = std::move(z.text);
        }
    }
    pruefen(r);
    return zeilen;
}

} // namespace

Importtabelle Xlsx_lesen(std::string_view bytes) {
    const Zipdatei zip(bytes);
    const auto blatt = zip.lesen("xl/worksheets/sheet1.xml");
    if (!blatt)
        throw Importfehler("Die Arbeitsmappe hat kein erstes Tabellenblatt (sheet1.xml).");
    auto zeilen = zeilen_lesen(*blatt, gemeinsame_Texte(zip.lesen("xl/sharedStrings.xml")));
    // Dropping rows without text makes the header the first row that has a cell.
    std::erase_if(zeilen, [](const auto& z) { return z.second.empty(); });
    if (zeilen.empty())
        throw Importfehler("Das erste Tabellenblatt ist leer.");
    Importtabelle t;
    t.datum_als_tageszahl = true;
    t.kopf = std::move(zeilen.begin()->second);
    for (auto it = std::next(zeilen.begin()); it != zeilen.end(); ++it)
        t.zeilen.push_back({it->first, std::move(it->second)});
    return t;
}

} // namespace tavona::server
