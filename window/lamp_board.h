#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPaintEvent;

// A widget that draws a group of lamps on its own face: small boxes with a plain frame, each
// filled with its own colour and told apart by its index. The lamps are no widgets of their
// own, so they take no focus and no events, and a row of them costs no more to build than one
// widget. Other widgets may stand on the board beside the lamps.
class LampBoard final : public QWidget {
public:
    // One lamp at each of `places` (in the board's coordinates), in index order, all in `colour`.
    LampBoard(const std::vector<QRect>& places, const QColor& colour, QWidget* parent);

    // Both throw std::out_of_range for an index that has no lamp.
    QColor lampColor(int index) const;
    void setLampColor(int index, const QColor& colour);
    // Lamps firstLamp .. firstLamp + 7 show bits 0 .. 7 of value by the lamp bit rule (lampBits),
    // in LedOnColor where lit and LedOffColor where dark.
    void showBits(int firstLamp, int32_t value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lamp {
        QRect place;
        QColor colour;
    };
    std::vector<Lamp> lamps_;
};
