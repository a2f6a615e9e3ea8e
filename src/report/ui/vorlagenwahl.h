#pragma once
// The ask flag of the report engine ("LL_Abfrage"): the user picks the
// template file before the run; the file TAVONA.INI names is proposed.

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace tavona::bericht {

// The chosen file; nothing when the user cancelled (the run ends).
std::optional<std::filesystem::path> Vorlage_waehlen(const std::filesystem::path& vorschlag,
                                                     const QString& titel, QWidget* eltern);

} // namespace tavona::bericht
