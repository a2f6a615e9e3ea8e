/*
 * Resolves local file names against the session's program folder.
 */
#include "core/sitzung.h"

#include "core/dateien.h"

namespace tavona {

std::filesystem::path Sitzung::datei(const std::string& name) const {
    return Datei_im_Verzeichnis(Programmverzeichnis, name);
}

} // namespace tavona
