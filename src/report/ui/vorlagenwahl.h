#pragma once
// The ask flag of the report engine ("LL_Abfrage"): the user picks the
// template file before the run; the file TAVONA.INI names is proposed.

#include "report/berichtsvorlage.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace tavona {
class Dialoge;
struct Sitzung;
} // namespace tavona

namespace tavona::bericht {

// The chosen file; nothing when the user cancelled (the run ends).
std::optional<std::filesystem::path> Vorlage_waehlen(const std::filesystem::path& vorschlag,
                                                     const QString& titel, QWidget* eltern);

// The template TAVONA.INI names (`name`); with the ask flag the one the user
// picks, that file proposed. Nothing when the user cancelled or the file has
// a fault (shown with its line).
std::optional<Berichtsvorlage> Vorlage_holen(const Sitzung& sitzung, Dialoge& dialoge,
                                             const std::string& name, bool abfrage,
                                             const QString& titel, QWidget* eltern);

} // namespace tavona::bericht
