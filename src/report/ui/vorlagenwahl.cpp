/*
 * Resolves the template file: the default from Vorlagendatei for the name, replaced by the user's
 * choice when the ask flag is set, then parsed. A parse fault is shown through Dialoge and yields
 * nothing, the same as a cancel.
 */
#include "report/ui/vorlagenwahl.h"

#include "core/dialoge.h"
#include "core/ui/dateidialoge.h"
#include "report/qt/vorlagendatei.h"

#include <variant>

namespace tavona::bericht {

std::optional<std::filesystem::path> Vorlage_waehlen(const std::filesystem::path& vorschlag,
                                                     const QString& titel, QWidget* eltern) {
    const QString datei =
        Datei_oeffnen(eltern, titel, vorschlag,
                      QStringLiteral("Berichtsvorlagen (*.lst *.LST);;Alle Dateien (*)"));
    // An empty name means the file dialog was cancelled.
    if (datei.isEmpty())
        return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}

std::optional<Berichtsvorlage> Vorlage_holen(const Sitzung& sitzung, Dialoge& dialoge,
                                             const std::string& name, bool abfrage,
                                             const QString& titel, QWidget* eltern) {
    auto datei = Vorlagendatei(sitzung, name);
    // The resolved default is the file the dialog proposes.
    if (abfrage) {
        const auto gewaehlt = Vorlage_waehlen(datei, titel, eltern);
        if (!gewaehlt)
            return std::nullopt;
        datei = *gewaehlt;
    }
    // The result holds either the template or its fault text; the fault is shown and the run ends.
    auto vorlage = Vorlage_lesen(datei);
    if (auto* fehler = std::get_if<std::string>(&vorlage)) {
        dialoge.meldung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Berichtsvorlage>(vorlage));
}

} // namespace tavona::bericht
