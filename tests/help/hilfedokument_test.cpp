/*
 * Writes raw bytes to files in a temporary folder and checks the kind and text that
 * Hilfedokument_lesen reports. The kind follows the content and not only the extension. A .txt
 * file starting with <!DOCTYPE after blanks is HTML, and a .htm file starting with {\rtf is RTF;
 * extensions are matched ignoring case. Text that is not UTF-8 is converted, and a UTF-8 byte
 * order mark is dropped.
 */
#include "help/hilfedokument.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tavona::hilfe {
namespace {

using test::datei_schreiben;
using test::TempVerzeichnis;

TEST(Hilfedokument, KindAndTextAsTheFileHoldsThem) {
    struct Fall {
        const char* datei;
        std::string bytes;
        Dokumentart art;
        std::string inhalt;
    };
    const Fall faelle[] = {
        {"seite.htm", "<p>Größe</p>", Dokumentart::Html, "<p>Größe</p>"},
        {"SEITE.HTML", "<p>x</p>", Dokumentart::Html, "<p>x</p>"},
        {"seite.txt", "\r\n <!DOCTYPE html><p>x</p>", Dokumentart::Html,
         "\r\n <!DOCTYPE html><p>x</p>"},
        {"text.txt",
         "Gr\xF6\xDF"
         "e 5 \x80",
         Dokumentart::Text, "Größe 5 €"},
        {"bom.txt", "\xEF\xBB\xBFTrockenwetter", Dokumentart::Text, "Trockenwetter"},
        {"rich.htm", "{\\rtf1\\ansi Gr\\'f6\\'dfe}", Dokumentart::Rtf,
         "{\\rtf1\\ansi Gr\\'f6\\'dfe}"},
        {"leer.txt", "", Dokumentart::Text, ""},
    };
    for (const auto& fall : faelle) {
        TempVerzeichnis ordner;
        datei_schreiben(ordner / fall.datei, fall.bytes);
        const auto dokument = Hilfedokument_lesen(ordner / fall.datei);
        ASSERT_TRUE(dokument) << fall.datei;
        EXPECT_EQ(dokument->Art, fall.art) << fall.datei;
        EXPECT_EQ(dokument->Inhalt, fall.inhalt) << fall.datei;
    }
}

// A missing file, a directory, a file one byte over kGroesstesDokument and a file without read
// permission each give no document.
TEST(Hilfedokument, WhatCannotBeReadIsNoDocument) {
    TempVerzeichnis ordner;
    EXPECT_FALSE(Hilfedokument_lesen(ordner / "fehlt.htm"));
    EXPECT_FALSE(Hilfedokument_lesen(ordner.pfad()));
    datei_schreiben(ordner / "riesig.txt", std::string(kGroesstesDokument + 1, 'x'));
    EXPECT_FALSE(Hilfedokument_lesen(ordner / "riesig.txt"));
    if (::geteuid() != 0) { // root reads files without read permission
        datei_schreiben(ordner / "gesperrt.htm", "<p>x</p>");
        std::filesystem::permissions(ordner / "gesperrt.htm", std::filesystem::perms::none);
        EXPECT_FALSE(Hilfedokument_lesen(ordner / "gesperrt.htm"));
    }
}

} // namespace
} // namespace tavona::hilfe
