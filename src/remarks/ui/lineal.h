#pragma once
// The ruler above the remarks editor: a scale in centimetres and three
// handles for the indents of the current paragraph, the first line (top), the
// left indent and the right indent (bottom). Dragging a handle changes the
// paragraph when the mouse is let go. Positions are pixels of the text area,
// counted from its left edge; the right indent from its right edge.

#include <QWidget>

namespace tavona::bemerkung {

class TLineal : public QWidget {
    Q_OBJECT
public:
    enum class Griff { erste_Zeile, links, rechts };

    explicit TLineal(QWidget* eltern = nullptr);

    // `ursprung`: where the text area begins on the ruler; `breite`: its width.
    void Flaeche_setzen(int ursprung, int breite);
    // The indents of the paragraph at the caret; `erste_Zeile` relative to `links`.
    void Einzuege_setzen(qreal links, qreal erste_Zeile, qreal rechts);

    qreal links() const { return links_; }
    qreal erste_Zeile() const { return erste_ - links_; }
    qreal rechts() const { return rechts_; }
    // Where the handle sits on the ruler, for the mouse.
    QPoint Griffpunkt(Griff griff) const;

    QSize sizeHint() const override;

signals:
    void Einzuege_geaendert(qreal links, qreal erste_Zeile, qreal rechts);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    qreal x_von(Griff griff) const;
    void Dreieck(QPainter& maler, qreal x, bool oben) const;

    int ursprung_ = 0;
    int breite_ = 600;
    qreal links_ = 0;  // left indent
    qreal erste_ = 0;  // first line, absolute
    qreal rechts_ = 0; // right indent
    bool ziehen_ = false;
    Griff griff_ = Griff::links;
};

} // namespace tavona::bemerkung
