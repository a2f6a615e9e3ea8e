#pragma once
// The rights table: which user levels may use each protected command. The
// server keeps it as "RECHTE.TVW", twenty 32-byte records; record k is right k.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona {

class Dialoge;
struct Sitzung;

// The rights the client guards, by record number.
enum class Recht {
    Monatsprotokoll_speichern = 1,
    Jahresbericht_speichern = 2,
    Grenzwerte_aendern = 3,
    Monatsprotokoll_einstellen = 4,
    Parameter_Indizes_einstellen = 5,
    Messwerte_eingeben = 6,
    Schnelleingabe = 7,
    AQS_Werte_eingeben = 8,
    Mit_externen_Servern_verbinden = 9,
    Online_Daten_abrufen = 10,
};

// One record: the name as a short string of up to 30 characters, then the
// highest user level that may use the right.
struct Rechteeintrag {
    static constexpr std::size_t kBytes = 32;
    static constexpr std::size_t kNamenslaenge = 30;

    std::string Name; // UTF-8
    std::uint8_t Stufe = 0;

    // Exactly 32 bytes, otherwise nothing.
    static std::optional<Rechteeintrag> lesen(std::string_view bytes);
    std::string schreiben() const;
    friend bool operator==(const Rechteeintrag&, const Rechteeintrag&) = default;
};

// The rights file of a new installation: the ten named rights with the
// levels that usually fit (1 = administrator only), then empty records up to
// twenty.
std::vector<Rechteeintrag> Standardrechte();
// The records one after another, as "RECHTE.TVW" holds them.
std::string Rechtedatei_schreiben(const std::vector<Rechteeintrag>& eintraege);

class Rechtetabelle {
public:
    static constexpr int kAnzahl = 20;
    static constexpr const char* kDateiname = "RECHTE.TVW";
    // A file whose first record has another name is not a rights file.
    static constexpr const char* kErsterName = "Monatsprotokoll speichern";

    // Entries 1..20. Until the first load every level is 0: nobody may do anything.
    const Rechteeintrag& operator[](int k) const { return eintraege_.at(std::size_t(k - 1)); }
    Rechteeintrag& operator[](int k) { return eintraege_.at(std::size_t(k - 1)); }

    void alle_Stufen(std::uint8_t stufe);
    // A user may use the right when the user's level is not above the right's.
    bool erlaubt(Recht recht, int rechtestufe) const;

private:
    std::array<Rechteeintrag, kAnzahl> eintraege_{};
};

// The check of a protected command: on refusal the user is told
// "Sie haben keine ausreichenden Rechte !" and the command does nothing.
bool Recht_pruefen(Recht recht, const Rechtetabelle& rechte, const Sitzung& sitzung,
                   Dialoge& dialoge);

// A protected command as the menus run it: the log-on dialog first when
// nobody is logged on, then the check, whatever the dialog's outcome; a
// log-on refused for want of rights was told by the dialog and is not told twice.
bool Recht_anfordern(Recht recht, const Rechtetabelle& rechte, const Sitzung& sitzung,
                     Dialoge& dialoge, const std::function<void()>& Anmeldedialog);

} // namespace tavona
