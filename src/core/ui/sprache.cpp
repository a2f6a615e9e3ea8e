/*
 * Sets German (Germany) as Qt's default locale and installs qtbase's German translation from Qt's
 * translation folder; the locale stays set even when loading fails.
 */
#include "core/ui/sprache.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavona {

bool Deutsch_einrichten(QApplication& programm) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    // Parented to the application so it lives as long as it; deleted at once when loading fails.
    auto* uebersetzung = new QTranslator(&programm);
    if (!uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QApplication::installTranslator(uebersetzung);
}

} // namespace tavona
