// The annual report's PDF files in its three forms, written for real: the
// drawn report as printed in full, the grid as a table and the short form
// through the template that ships. TAVONA_PDF_ORDNER keeps the files for a
// look at them.

#include "year/qt/jahresbericht_pdf.h"

#include "core/einstellungen.h"
#include "core/sitzung.h"

#include "gemeinsam/temp_verzeichnis.h"
#include "year/jahresfixture.h"

#include <QFile>
#include <QtTest>

using namespace tavona;
using namespace tavona::bericht;

namespace {

// Counts page objects by the exact text followed by a line break, so the page-tree entry "/Type
// /Pages" is not counted. It returns -1 for a file that can't be opened or doesn't start with the
// PDF signature.
int Seitenzahl(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inhalt = f.readAll();
    if (!inhalt.startsWith("%PDF"))
        return -1;
    return int(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"));
}

} // namespace

class JahresberichtPdfTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis tmp;
    test::Jahresfixture f;

    // Files go to the temporary folder unless TAVONA_PDF_ORDNER names a folder, where they remain
    // after the run.
    QString Datei(const char* name) const {
        const QByteArray ordner = qgetenv("TAVONA_PDF_ORDNER");
        const auto pfad =
            ordner.isEmpty() ? tmp / name : std::filesystem::path(ordner.data()) / name;
        return QString::fromStdString(pfad.string());
    }

    // Builds a session whose program folder is the temporary folder and passes TAVONA.INI from
    // there; every error text is collected into `fehler`.
    bool Form(const QString& datei, Jahresform form, std::vector<std::string>& fehler) {
        Sitzung s;
        s.Programmverzeichnis = tmp.pfad();
        Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
        return Jahresbericht_pdf(datei, form, s, tavona_ini, f.quellen(),
                                 [&](const std::string& t) { fehler.push_back(t); });
    }

private slots:
    // Runs before each test: a fresh fixture with all twelve months copied from the first, and at
    // least 15 columns, filled by repeating earlier columns picked by size modulo 9.
    void init() {
        f = test::Jahresfixture();
        f.texte.Teilanlage = "Nord";
        f.bericht.Monate.resize(12, f.bericht.Monate[0]);
        f.bericht.LetzterMonat = 12;
        while (f.spalten.size() < 15)
            f.spalten.push_back(f.spalten[f.spalten.size() % 9]);
    }

    void gezeichnetAlleSeiten() {
        const QString datei = Datei("jahresbericht_monatswerte.pdf");
        Druckformat format;
        format.Druckgroesse = 4;
        format.Druckspalten = 13;
        // Writes the drawn sheet directly with an explicit format and size, instead of through the
        // settings path that Form() takes.
        QVERIFY(Jahresbericht_pdf(datei, f.blatt(), f.texte, format, 284, 199));
        QCOMPARE(Seitenzahl(datei), 2);
    }

    void dreiFormenAusDenEinstellungen() {
        // A negative page count marks a minimum rather than an exact number and is used for the
        // short form.
        const struct {
            Jahresform form;
            const char* name;
            int seiten;
        } formen[] = {{Jahresform::Monatswerte, "jahresbericht_gezeichnet.pdf", 2},
                      {Jahresform::Tabellarisch, "jahresbericht_tabellarisch.pdf", 2},
                      {Jahresform::Kurz, "jahresbericht_kurz.pdf", -2}};
        for (const auto& form : formen) {
            std::vector<std::string> fehler;
            const QString datei = Datei(form.name);
            QVERIFY2(Form(datei, form.form, fehler), form.name);
            QVERIFY2(fehler.empty(), form.name);
            const int seiten = Seitenzahl(datei);
            // The template lays its tables out over as many pages as they take.
            if (form.seiten < 0)
                QVERIFY2(seiten >= -form.seiten, form.name);
            else
                QCOMPARE(seiten, form.seiten);
        }
    }

    void ohneMonatKeinePdfDatei() {
        // With no month evaluated the PDF is refused with one message, and no file is left behind.
        f.bericht.LetzterMonat = 0;
        std::vector<std::string> fehler;
        const QString datei = Datei("leer.pdf");
        QVERIFY(!Form(datei, Jahresform::Monatswerte, fehler));
        QCOMPARE(fehler, std::vector<std::string>{"Kein Jahresbericht möglich !"});
        QVERIFY(!QFile::exists(datei));
    }

    void fehlendeVorlageWirdGemeldet() {
        Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
        // Points the template setting at a file that does not exist. The test ends by putting the
        // shipped template name back, since init() resets only the fixture and TAVONA.INI stays in
        // the temporary folder the tests share.
        tavona_ini.schreibe("ListLabel", "Vorlage_Jahr", "Gibt_es_nicht.lst");
        std::vector<std::string> fehler;
        const QString datei = Datei("ohne_vorlage.pdf");
        QVERIFY(!Form(datei, Jahresform::Kurz, fehler));
        QCOMPARE(fehler.size(), std::size_t(1));
        QVERIFY(!QFile::exists(datei));
        tavona_ini.schreibe("ListLabel", "Vorlage_Jahr", "Jahresbericht_2016.lst");
    }
};

QTEST_MAIN(JahresberichtPdfTest)
#include "jahresbericht_pdf_test.moc"
