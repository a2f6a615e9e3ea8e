#pragma once
// The page view of the graphs: the sheet as every report shows it, and a
// hint under the mouse with the date and value of the day it points at.

#include "report/ui/seitenansicht.h"

#include <functional>
#include <optional>
#include <string>

namespace tavona::statistik {

class Grafikansicht : public bericht::Seitenansicht {
    Q_OBJECT
public:
    // The hint at a point of the sheet (page units, y negative); nothing: none.
    using Hinweis = std::function<std::optional<std::string>(int x, int y)>;

    explicit Grafikansicht(QWidget* eltern = nullptr) : Seitenansicht(eltern) {}
    void setze_Hinweis(Hinweis hinweis) { hinweis_ = std::move(hinweis); }
    // The hint at a pixel of the view.
    std::optional<std::string> Hinweis_bei(QPoint pixel) const;

protected:
    bool event(QEvent* ereignis) override;

private:
    Hinweis hinweis_;
};

} // namespace tavona::statistik
