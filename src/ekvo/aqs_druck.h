#pragma once
// The AQS printout: one page (a second one for entries past the seventh)
// with the year, the plant, the values of each date in its own column and
// the remarks of each date in two columns below.

#include "ekvo/aqs_eintrag.h"
#include "ekvo/aqs_parameterliste.h"
#include "exchange/tabelle.h"

#include <string>
#include <vector>

namespace tavona {
class IniDatei;
}
namespace tavona::bericht {
class Leinwand;
}

namespace tavona::ekvo {

struct AQS_Bemerkungsblock {
    std::string Datum; // empty: "Datum ?"
    std::vector<std::string> Zeilen;
};

// The entries from 2014 on; `anlagenzeile` is plant + sub-plant + district.
void AQS_2015_drucken(bericht::Leinwand& l, int jahr, const std::string& anlagenzeile,
                      const std::vector<AQSParameter>& parameter,
                      const std::vector<AQSEintrag>& eintraege, char trenner);

// The older table (rows EM/LM per parameter, six date columns) and the
// remark blocks of its date columns.
void AQS_alt_drucken(bericht::Leinwand& l, int jahr, const std::string& anlagenzeile,
                     const austausch::Tabelle& tabelle,
                     const std::vector<AQS_Bemerkungsblock>& bemerkungen);

// Plant + " -- Teilanlage " + sub-plant + " / Landkreis " + district.
std::string AQS_Anlagenzeile(const IniDatei& server_ini, const IniDatei& limits_ini);

// "dd.mm.yyyy" of an entry's date.
std::string AQS_Datumstext(double datum);

} // namespace tavona::ekvo
