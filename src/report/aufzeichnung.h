#pragma once
// A canvas that draws nothing and keeps every text with its page, position,
// font and anchor, so tests can read what a report drew.

#include "report/leinwand.h"

#include <string>
#include <vector>

namespace tavona::bericht {

struct Gezeichneter_Text {
    int Seite = 1;
    int x = 0;
    int y = 0;
    std::string Text;
    Schrift schrift;
    Anker anker = Anker::unten_links;
    Farbe farbe = 0;
};

struct Gezeichnete_Linie {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Farbe farbe = 0;
    int breite = 0;
};

struct Gezeichneter_Punkt {
    int x = 0;
    int y = 0;
    int durchmesser = 0;
    Farbe farbe = 0;
};

class Aufzeichnung : public Leinwand {
public:
    explicit Aufzeichnung(double breite_mm = kPapierbreite_mm, double hoehe_mm = kPapierhoehe_mm)
        : breite_(breite_mm), hoehe_(hoehe_mm) {}

    double Papierbreite_mm() const override { return breite_; }
    double Papierhoehe_mm() const override { return hoehe_; }
    void Text(int x, int y, const std::string& text, const Schrift& schrift, Anker anker,
              Farbe farbe) override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void Stift(Farbe farbe, int breite) override {
        stiftfarbe_ = farbe;
        stiftbreite_ = breite;
    }
    void Punkt(int x, int y, int durchmesser, Farbe farbe) override {
        punkte_.push_back({x, y, durchmesser, farbe});
    }
    void Flaeche(int, int, int, int, Farbe) override { ++flaechen_; }
    // Half the height per character: enough for layout decisions in tests.
    double Textbreite(const std::string& text, const Schrift& schrift) const override;
    bool neue_Seite() override;

    const std::vector<Gezeichneter_Text>& Texte() const { return texte_; }
    int Seiten() const { return seite_; }
    int Linien() const { return int(linien_.size()); }
    // Every line with the pen it was drawn with, and every dot.
    const std::vector<Gezeichnete_Linie>& Linienzuege() const { return linien_; }
    const std::vector<Gezeichneter_Punkt>& Punkte() const { return punkte_; }
    int Flaechen() const { return flaechen_; }
    // The first text drawn with exactly this content, or nothing.
    const Gezeichneter_Text* finde(const std::string& text) const;

private:
    double breite_;
    double hoehe_;
    int seite_ = 1;
    Farbe stiftfarbe_ = 255; // a new page's pen is red
    int stiftbreite_ = 0;
    std::vector<Gezeichnete_Linie> linien_;
    std::vector<Gezeichneter_Punkt> punkte_;
    int flaechen_ = 0;
    std::vector<Gezeichneter_Text> texte_;
};

} // namespace tavona::bericht
