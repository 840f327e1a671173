/*
 * Keeps a rectangle and a colour for each lamp and paints them all on one widget. Colour changes
 * go through setLampColor(), which asks for a repaint of that lamp's rectangle only, and
 * paintEvent() then skips the lamps outside the region to be redrawn.
 */
#include "window/lamp_board.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <array>

#include "numbers/numbers.h"
#include "window/lamp_colours.h"

LampBoard::LampBoard(const std::vector<QRect>& places, const QColor& colour, QWidget* parent)
    : QWidget(parent) {
    lamps_.reserve(places.size());
    for (const QRect& place : places) lamps_.push_back({place, colour});
}

QColor LampBoard::lampColor(int index) const {
    return lamps_.at(static_cast<std::size_t>(index)).colour;
}

void LampBoard::setLampColor(int index, const QColor& colour) {
    Lamp& lamp = lamps_.at(static_cast<std::size_t>(index));
    // An unchanged colour asks for no repaint, so showing the same value again costs no drawing.
    if (lamp.colour == colour) return;
    lamp.colour = colour;
    update(lamp.place);
}

void LampBoard::showBits(int firstLamp, int32_t value) {
    const std::array<bool, 8> lit = lampBits(value);
    for (std::size_t bit = 0; bit < lit.size(); ++bit)
        setLampColor(firstLamp + int(bit), lit[bit] ? LedOnColor : LedOffColor);
}

void LampBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A lamp is its colour inside a plain frame one pixel wide, in the colour of the window's text.
    const QColor frame = palette().color(QPalette::WindowText);
    for (const Lamp& lamp : lamps_) {
        if (!event->region().intersects(lamp.place)) continue;
        // The frame is what the smaller colour fill leaves uncovered: a 13-pixel lamp shows 11
        // pixels of colour.
        painter.fillRect(lamp.place, frame);
        painter.fillRect(lamp.place.adjusted(1, 1, -1, -1), lamp.colour);
    }
}
