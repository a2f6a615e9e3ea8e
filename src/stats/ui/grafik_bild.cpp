#include "stats/ui/grafik_bild.h"

#include "core/ui/dateidialoge.h"

namespace tavona::statistik {

bool Grafik_speichern_unter(QWidget* eltern, const std::filesystem::path& vorschlag,
                            double breite_mm, double hoehe_mm, const Blattzeichnung& zeichnen,
                            const std::function<void(const std::string&)>& melden) {
    const QString datei =
        Speichern_unter(eltern, QStringLiteral("Als Bild speichern"), vorschlag,
                        QStringLiteral("PNG-Bild (*.png);;PDF (*.pdf)"), QStringLiteral("png"));
    if (datei.isEmpty())
        return false;
    if (Grafik_speichern(datei, breite_mm, hoehe_mm, zeichnen))
        return true;
    melden("Die Datei " + datei.toStdString() + " konnte nicht geschrieben werden !");
    return false;
}

} // namespace tavona::statistik
