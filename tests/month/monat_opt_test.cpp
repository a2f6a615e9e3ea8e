// The file of the additional overview parameters: its line layout, the
// editing of a line's type, and the list that is stored as no file when empty.

#include "month/monat_opt.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

TEST(MonatOpt, ZeilenMitCrLfUndWindows1252) {
    const std::vector<std::string> zeilen = {"12=BSB Zulauf;3", "45=Trübung;0"};
    const std::string bytes = Monat_Opt_schreiben(zeilen);
    EXPECT_EQ(bytes, "12=BSB Zulauf;3\r\n45=Tr\xFC"
                     "bung;0\r\n");
    EXPECT_EQ(Monat_Opt_lesen(bytes), zeilen);
    // A file edited elsewhere: bare LF and blank lines.
    EXPECT_EQ(Monat_Opt_lesen("7=A;1\n\n8=B;2"), (std::vector<std::string>{"7=A;1", "8=B;2"}));
}

TEST(MonatOpt, ZeileZerlegen) {
    struct Fall {
        const char* zeile;
        int index;
        const char* name;
        std::optional<int> typ;
    };
    const Fall faelle[] = {
        {"12=BSB Zulauf;3", 12, "BSB Zulauf", 3},
        {"7=Ohne Typ", 7, "Ohne Typ", std::nullopt},
        {"9=Leerer Typ;", 9, "Leerer Typ", std::nullopt},
        {"kein Index=Name;1", 0, "Name", 1},
        {"300=Zu groß;4", 0, "Zu groß", 4},
    };
    for (const auto& f : faelle) {
        const Zusatzparameter p = Zusatzzeile_zerlegen(f.zeile);
        EXPECT_EQ(p.Index, f.index) << f.zeile;
        EXPECT_EQ(p.Name, f.name) << f.zeile;
        EXPECT_EQ(p.Typ, f.typ) << f.zeile;
    }
}

TEST(MonatOpt, TypSetzenUndZeigen) {
    const std::string neu = Zusatzzeile(12, "BSB Zulauf");
    EXPECT_EQ(neu, "12=BSB Zulauf");
    EXPECT_EQ(Typ_der_Zeile(neu), std::nullopt);
    const std::string mit_typ = Typ_setzen(neu, 3);
    EXPECT_EQ(mit_typ, "12=BSB Zulauf;3");
    EXPECT_EQ(Typ_der_Zeile(mit_typ), 3);
    // A second choice replaces the first.
    EXPECT_EQ(Typ_setzen(mit_typ, 0), "12=BSB Zulauf;0");
    // A type the dialog does not offer shows none.
    EXPECT_EQ(Typ_der_Zeile("12=X;7"), std::nullopt);
    EXPECT_STREQ(Typwort(4), "Mit.");
    EXPECT_STREQ(Typwort(7), "Max.");
}

TEST(MonatOpt, LeereListeIstKeineDatei) {
    test::TempVerzeichnis tmp;
    EXPECT_EQ(Monat_Opt_laden(tmp.pfad()), std::nullopt);
    ASSERT_TRUE(Monat_Opt_speichern(tmp.pfad(), {"5=Zulauf;3"}));
    EXPECT_EQ(test::datei_lesen(tmp / kMonatOptDatei), "5=Zulauf;3\r\n");
    EXPECT_EQ(Monat_Opt_laden(tmp.pfad()), (std::vector<std::string>{"5=Zulauf;3"}));
    ASSERT_TRUE(Monat_Opt_speichern(tmp.pfad(), {}));
    EXPECT_FALSE(std::filesystem::exists(tmp / kMonatOptDatei));
}

TEST(MonatOpt, JedeZeileBrauchtEinenTyp) {
    EXPECT_EQ(Zusatzliste_pruefen({"5=Zulauf;3", "6=Ablauf;1"}), std::nullopt);
    EXPECT_EQ(Zusatzliste_pruefen({"5=Zulauf;3", "6=Ablauf"}),
              "Einer der Parameter hat keinen Typ (min/max/mit/sum/anz) !");
}
