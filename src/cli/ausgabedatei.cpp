/*
 * Writes through the callback to the target name plus ".teil", for example "bericht.pdf.teil", and
 * renames that file onto the target only if the callback reports success. If the write fails or
 * the rename fails, the partial file is removed and a `Befehlsfehler` is thrown. Success is
 * announced through `ausgeben`.
 */
#include "cli/ausgabedatei.h"

#include "cli/arbeitsplatz.h"

#include <system_error>

namespace tavona::cli {

void Datei_schreiben(const std::filesystem::path& ziel,
                     const std::function<bool(const QString&)>& schreiben) {
    auto teil = ziel;
    teil += ".teil";
    const bool geschrieben = schreiben(QString::fromStdString(teil.string()));
    std::error_code ec;
    if (geschrieben)
        std::filesystem::rename(teil, ziel, ec);
    if (!geschrieben || ec) {
        std::filesystem::remove(teil, ec);
        throw Befehlsfehler("Datei  > " + ziel.string() + " <  kann nicht geschrieben werden !");
    }
    ausgeben("Datei  > " + ziel.string() + " < wurde geschrieben.");
}

} // namespace tavona::cli
