#include "window/beside_window.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 8;  // between the two windows' frames

// The rectangle moved as little as it takes to lie within `area` (which it fits).
QRect keptWithin(QRect rect, const QRect& area) {
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

long long overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect besideRect(const QRect& main, QSize tool, const QRect& available) {
    tool = tool.boundedTo(available.size());
    const QRect sides[] = {
        {QPoint(main.right() + 1 + kGap, main.top()), tool},
        {QPoint(main.left() - kGap - tool.width(), main.top()), tool},
        {QPoint(main.left(), main.bottom() + 1 + kGap), tool},
        {QPoint(main.left(), main.top() - kGap - tool.height()), tool},
    };
    for (const QRect& side : sides) {
        // Room on that side: the window fits there once moved along the side only.
        const QRect kept = keptWithin(side, available);
        const bool sideways = side.top() == main.top();
        if ((sideways ? kept.left() == side.left() : kept.top() == side.top()) &&
            !kept.intersects(main))
            return kept;
    }
    QRect best = keptWithin(sides[0], available);
    for (const QRect& side : sides) {
        const QRect kept = keptWithin(side, available);
        if (overlap(kept, main) < overlap(best, main)) best = kept;
    }
    return best;
}

void placeBeside(QWidget& tool, const QWidget& main) {
    const QScreen* screen = main.screen();
    if (screen == nullptr) return;
    // A window never sized takes its layout's size as it is first shown: taken now, to place it.
    if (!tool.testAttribute(Qt::WA_Resized)) tool.adjustSize();
    // The tool's frame is not known before it is shown: taken as wide as the main window's.
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    const QRect placed =
        besideRect(main.frameGeometry(), tool.size() + frame, screen->availableGeometry());
    tool.resize(placed.size() - frame);
    tool.move(placed.topLeft());
}
