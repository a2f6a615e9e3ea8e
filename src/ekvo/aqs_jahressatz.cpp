/*
 * Reads and writes the older 648-byte binary AQS year record: six 10-character date texts at a
 * stride of 11 from offset 0, then 72 little-endian doubles from offset 72 (72 + 72·8 = 648).
 * AQS_Binaerjahr maps this record onto the exchange table: date c goes to table column c + 1, and
 * values go through AQSJahressatz::Element. When the table is written back, each value keeps its
 * loaded double unless its cell text was changed. AQS32_lesen refuses parameter counts the format
 * cannot hold and files of the wrong size.
 */
#include "ekvo/aqs_jahressatz.h"

#include "core/bytes.h"
#include "core/dialoge.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "ekvo/aqs_eintrag.h"

#include <fstream>
#include <iterator>

namespace tavona::ekvo {
namespace {
constexpr std::size_t kWerteAnfang = 72;
// Columns 0 and 1 of the table hold the parameter name and the "EM"/"LM" label.
constexpr int kErsteDatumsspalte = 2;
} // namespace

std::string AQSJahressatz_schreiben(const AQSJahressatz& s) {
    std::string b(kAQSJahressatzBytes, '\0');
    for (std::size_t c = 0; c < s.Datum.size(); ++c)
        schreibe_kurzstring(b.data() + 11 * c, 10, utf8_nach_win1252(s.Datum[c]));
    for (std::size_t i = 0; i < s.Werte.size(); ++i)
        schreibe_le(b.data() + kWerteAnfang + 8 * i, s.Werte[i]);
    return b;
}

std::optional<AQSJahressatz> AQSJahressatz_lesen(std::string_view bytes) {
    if (bytes.size() != kAQSJahressatzBytes)
        return std::nullopt;
    AQSJahressatz s;
    for (std::size_t c = 0; c < s.Datum.size(); ++c)
        s.Datum[c] = win1252_nach_utf8(lese_kurzstring(bytes.data() + 11 * c, 10));
    for (std::size_t i = 0; i < s.Werte.size(); ++i)
        s.Werte[i] = lese_le<double>(bytes.data() + kWerteAnfang + 8 * i);
    return s;
}

std::string AQS32_Dateiname(int jahr, bool textdatei) {
    return "AQS32_" + std::to_string(jahr) + (textdatei ? ".TXT" : ".TVW");
}

std::string AQS_Bemerkungsdatei(int jahr, int datum_nr) {
    return "AQS" + std::to_string(jahr) + "_" + std::to_string(datum_nr) + ".TXT";
}

austausch::Tabelle AQS_Tabelle_leer(const std::vector<std::string>& parameter) {
    const int n = int(parameter.size());
    // With six parameters the table has 14 rows (heading, 12 value rows, remarks) and 8 columns.
    austausch::Tabelle t(2 * n + 2, kErsteDatumsspalte + kAQSDaten);
    t.zelle(0, 0) = "         Datum >>";
    for (int i = 1; i <= n; ++i) {
        t.zelle(2 * i - 1, 0) = parameter[std::size_t(i - 1)];
        t.zelle(2 * i - 1, 1) = "EM";
        t.zelle(2 * i, 1) = "LM";
    }
    t.zelle(2 * n + 1, 0) = "Bemerkungen";
    return t;
}

std::string AQS_Wert_anzeigen(double wert, char trenner) {
    // Anything at or below 0.01, including 0 (no value), shows as an empty cell.
    return wert <= 0.01 ? std::string() : Zahl_formatieren(wert, 1, trenner);
}

double AQS_Wert_speichern(const std::string& zelle, const std::string& geladen_text,
                          double geladen_wert, char trenner) {
    // Trace: a loaded 12.345 shows as one decimal. If that text comes back unchanged, 12.345 is
    // kept; a changed text such as "12,4" stores 12.4. Text that is not a number stores 0, which
    // shows empty again.
    if (zelle == geladen_text)
        return geladen_wert;
    return austausch::Zelltext_als_Zahl(zelle, trenner).value_or(0.0);
}

void AQS_Binaerjahr::in_Tabelle(austausch::Tabelle& t, char trenner) const {
    for (int c = 1; c <= kAQSDaten; ++c) {
        // Element(c, r, nPar) runs column-major. With nPar 6, column 2 row 3 is element 12 + 2 =
        // 14.
        t.zelle(0, kErsteDatumsspalte + c - 1) = satz.Datum[std::size_t(c - 1)];
        // The r < Zeilen test keeps a table with fewer rows than 2·nPar in range.
        for (int r = 1; r <= 2 * nPar && r < t.Zeilen(); ++r)
            t.zelle(r, kErsteDatumsspalte + c - 1) =
                AQS_Wert_anzeigen(satz.Werte[AQSJahressatz::Element(c, r, nPar)], trenner);
    }
}

AQSJahressatz AQS_Binaerjahr::aus_Tabelle(const austausch::Tabelle& t, char trenner) const {
    AQSJahressatz neu;
    for (int c = 1; c <= kAQSDaten; ++c) {
        const int spalte = kErsteDatumsspalte + c - 1;
        neu.Datum[std::size_t(c - 1)] = Zeichen_vorne(t.zelle(0, spalte), 10);
        for (int r = 1; r <= 2 * nPar && r < t.Zeilen(); ++r) {
            const std::size_t e = AQSJahressatz::Element(c, r, nPar);
            neu.Werte[e] =
                AQS_Wert_speichern(t.zelle(r, spalte), AQS_Wert_anzeigen(satz.Werte[e], trenner),
                                   satz.Werte[e], trenner);
        }
    }
    return neu;
}

std::string AQS_zu_viele_Parameter(int nPar) {
    return "Die AQS-Datei im Binärformat hat nur Platz für " + std::to_string(kAQSBinaerParameter) +
           " Parameter (eingestellt: " + std::to_string(nPar) + ") !";
}

std::optional<AQSJahressatz> AQS32_lesen(const std::filesystem::path& datei, int nPar,
                                         Dialoge& dialoge) {
    // Checked before the file is opened, so nothing is read for a parameter count the record
    // cannot hold.
    if (nPar > kAQSBinaerParameter) {
        dialoge.meldung(AQS_zu_viele_Parameter(nPar));
        return std::nullopt;
    }
    std::ifstream ein(datei, std::ios::binary);
    // A missing file reads as zero bytes and is reported as damaged with "0 statt 648 Bytes".
    const std::string bytes{std::istreambuf_iterator<char>(ein), {}};
    auto satz = AQSJahressatz_lesen(bytes);
    if (!satz)
        dialoge.meldung("AQS-Datei " + datei.filename().string() + " ist beschädigt (" +
                        std::to_string(bytes.size()) + " statt " +
                        std::to_string(kAQSJahressatzBytes) + " Bytes) !");
    return satz;
}

} // namespace tavona::ekvo
