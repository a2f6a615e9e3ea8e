// The help window: the topics and documents that ship with the program, a
// topic whose document is missing, links between topics, and F1.

#include "app/hauptfenster_arbeitsplatz.h"
#include "diary/ui/messwerte_seite.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "help/ui/hilfe_fenster.h"

#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

using namespace tavona;
using hilfe::TFo_Hilfe;

namespace {

const char* const kKeineHilfe = "Keine Hilfe zu diesem Thema vorhanden !";

std::filesystem::path programmordner() {
    return QCoreApplication::applicationDirPath().toStdString();
}

QString titel(const TFo_Hilfe& f) {
    return f.lb1()->currentItem() ? f.lb1()->currentItem()->text() : QString();
}

// The help window that F1 or the menu opened in this main window.
TFo_Hilfe* offene_Hilfe(const QWidget& hauptfenster) {
    for (auto* f : hauptfenster.findChildren<TFo_Hilfe*>())
        if (f->isVisible())
            return f;
    return nullptr;
}

} // namespace

class HilfeFensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    // Every topic the program ships is listed and opens its own document.
    void jedesGelieferteThemaOeffnetSeinDokument() {
        test::SkriptDialoge dialoge;
        test::TempVerzeichnis arbeitsplatz; // has no hilfe.ini of its own
        TFo_Hilfe f(dialoge, {arbeitsplatz.pfad(), programmordner()});
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral(" Hilfe "));
        const auto& themen = f.Themen().Themen;
        QCOMPARE(themen.size(), std::size_t(12));
        QCOMPARE(f.lb1()->count(), 12);
        QCOMPARE(f.lb1()->currentRow(), 0);
        for (int i = 0; i < f.lb1()->count(); ++i) {
            f.lb1()->setCurrentRow(i);
            const QString titel = f.lb1()->item(i)->text();
            QCOMPARE(titel, QString::fromStdString(themen[std::size_t(i)].Titel));
            const QString text = f.RichEdit1()->toPlainText();
            QVERIFY2(text.size() > 500, qPrintable(titel));
            QVERIFY2(text.contains(titel), qPrintable(titel)); // the document's heading
        }
        QVERIFY(dialoge.texte.empty());
    }

    // A missing document clears the view and says so; the list stays usable.
    void fehlendesDokumentLeertDieAnsicht() {
        test::TempVerzeichnis ordner;
        test::datei_schreiben(ordner / "hilfe.ini",
                              "[files]\r\nnumber=3\r\nindex=1\r\nentry1=fehlt.htm\r\n"
                              "entry2=text.txt\r\nentry3=notiz.rtf\r\n"
                              "[list]\r\nentry1=Fehlt\r\nentry2=Text\r\nentry3=Notiz\r\n");
        test::datei_schreiben(ordner / "text.txt", "Zeile 1\r\n<b>kein HTML</b>\r\n");
        test::datei_schreiben(ordner / "notiz.rtf",
                              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Pumpe \\b gewechselt\\b0"
                              "\\par}");
        test::SkriptDialoge dialoge;
        TFo_Hilfe f(dialoge, {ordner.pfad()});
        f.show();
        QCOMPARE(titel(f), QStringLiteral("Text"));
        QCOMPARE(f.RichEdit1()->toPlainText(), QStringLiteral("Zeile 1\n<b>kein HTML</b>\n"));

        f.lb1()->setCurrentRow(0);
        QVERIFY(f.RichEdit1()->toPlainText().isEmpty());
        QCOMPARE(dialoge.texte, std::vector<std::string>{kKeineHilfe});

        f.lb1()->setCurrentRow(2);
        QCOMPARE(f.RichEdit1()->toPlainText().trimmed(), QStringLiteral("Pumpe gewechselt"));
    }

    // A link to another topic's document selects that topic; a link to a
    // document no topic names shows it all the same.
    void verweiseZwischenDokumenten() {
        test::TempVerzeichnis ordner;
        test::datei_schreiben(ordner / "hilfe.ini",
                              "[files]\r\nnumber=2\r\nentry1=a.htm\r\nentry2=b.htm\r\n"
                              "[list]\r\nentry1=A\r\nentry2=B\r\n");
        test::datei_schreiben(ordner / "a.htm", "<p><a href=\"b.htm\">weiter</a></p>");
        test::datei_schreiben(ordner / "b.htm", "<p>Seite B</p>");
        test::datei_schreiben(ordner / "c.htm", "<p>Seite C</p>");
        test::SkriptDialoge dialoge;
        TFo_Hilfe f(dialoge, {ordner.pfad()});
        f.show();
        QCOMPARE(titel(f), QStringLiteral("A"));
        emit f.RichEdit1()->anchorClicked(QUrl(QStringLiteral("b.htm")));
        QCOMPARE(titel(f), QStringLiteral("B"));
        QCOMPARE(f.RichEdit1()->toPlainText(), QStringLiteral("Seite B"));

        emit f.RichEdit1()->anchorClicked(QUrl(QStringLiteral("c.htm")));
        QCOMPARE(f.lb1()->currentRow(), -1);
        QCOMPARE(f.RichEdit1()->toPlainText(), QStringLiteral("Seite C"));
        emit f.RichEdit1()->anchorClicked(QUrl(QStringLiteral("fehlt.htm")));
        QVERIFY(f.RichEdit1()->toPlainText().isEmpty());
        QCOMPARE(dialoge.texte, std::vector<std::string>{kKeineHilfe});
    }

    // F1 opens the help on the topic of the place it is pressed in; the menu
    // entry opens it on the first topic.
    void f1UndMenueImHauptfenster() {
        test::Arbeitsplatz a(server->port());
        QVERIFY(a.oeffnen());
        QVERIFY(!offene_Hilfe(*a.fenster));

        QTest::keyClick(&a.fenster->Messwerte(), Qt::Key_F1);
        TFo_Hilfe* hilfe = offene_Hilfe(*a.fenster);
        QVERIFY(hilfe);
        QCOMPARE(titel(*hilfe), QStringLiteral("Tageswerte eingeben"));
        QVERIFY(hilfe->RichEdit1()->toPlainText().contains(QStringLiteral("Neueingabe")));

        QTest::keyClick(a.fenster->Bt_Berichte(), Qt::Key_F1);
        QCOMPARE(offene_Hilfe(*a.fenster), hilfe); // one help window, on the new topic
        QCOMPARE(titel(*hilfe), QStringLiteral("Erste Schritte"));
        hilfe->close();
        QTRY_VERIFY(!offene_Hilfe(*a.fenster));

        QAction* menue = test::Menueeintrag(*a.fenster, "Hilfe");
        QVERIFY(menue && menue->isEnabled());
        menue->trigger();
        hilfe = offene_Hilfe(*a.fenster);
        QVERIFY(hilfe);
        QCOMPARE(hilfe->lb1()->currentRow(), 0);

        // Over a modal dialog the help belongs to that dialog, so it takes clicks.
        QDialog modal(a.fenster.get());
        modal.setModal(true);
        modal.show();
        QTest::keyClick(&modal, Qt::Key_F1);
        auto* ueber_dialog = modal.findChild<TFo_Hilfe*>();
        QVERIFY(ueber_dialog && ueber_dialog->isVisible());
        // A window without a topic of its own: the topic of the window that opened it.
        QCOMPARE(titel(*ueber_dialog), QStringLiteral("Erste Schritte"));
        QVERIFY(!test::enthaelt(a.dialoge.texte, kKeineHilfe));
    }
};

QTEST_MAIN(HilfeFensterTest)
#include "hilfe_fenster_test.moc"
