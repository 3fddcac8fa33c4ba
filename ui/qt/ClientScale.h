// The board and its controls at the size the window gives them. The client
// area keeps its own coordinates of 396 x 460 pixels, in which the game
// places every cell and control; on screen it is drawn `scale` times as
// large, fonts included, so that every control keeps its place relative to
// the board. Scale 1 is the window as it always was.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <vector>

namespace wexel {

// The smallest and the largest scale the window offers.
inline constexpr double MinimumScale = 0.25;
inline constexpr double MaximumScale = 8;

// The widget rectangle covering the client rectangle `design` at `scale`:
// every widget pixel that any part of it touches.
QRect Scaled(const QRect& design, double scale);

// The client pixel that widget point `at` falls in.
QPoint Unscaled(const QPointF& at, double scale);

// The largest scale at which a client of `design` fits into `room`, within
// MinimumScale..MaximumScale.
double FitScale(const QSize& design, const QSize& room);

// Lays the children of a client area out at a scale: the geometry and the
// font each had when the scaler was made are their design, a label keeps
// its design position and takes the size its text needs.
class ClientScaler {
public:
    explicit ClientScaler(QWidget* client);

    void apply(double scale);
    double scale() const { return scale_; }

private:
    struct Design {
        QWidget* widget;
        QRect geometry;
        QFont font;
        bool ownFont;
        bool label;
    };
    QWidget* client_;
    QFont clientFont_;
    std::vector<Design> designs_;
    double scale_ = 1;
};

// A design font `scale` times as large.
QFont ScaledFont(const QFont& design, double scale);

} // namespace wexel
