#include "app/panel_icon.h"

#include <QPixmap>
#include <QResource>
#include <QString>

namespace {

// packaging/zaq415xdp926.rgba and zaq415xdp926-sim.rgba: each PNG's 48 x 48 pixels, rows from the
// top, each pixel's red, green, blue and alpha in a byte, not premultiplied.
constexpr int kSide = 48;
constexpr qint64 kBytes = qint64(kSide) * kSide * 4;

}  // namespace

QImage panelIconImage(PanelIcon panel) {
    const QResource pixels(panel == PanelIcon::real ? QStringLiteral(":/zaq415xdp926.rgba")
                                                    : QStringLiteral(":/zaq415xdp926-sim.rgba"));
    // Stored uncompressed, so the data is the pixels themselves, in the program, for its lifetime.
    if (pixels.size() != kBytes || pixels.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QImage(pixels.data(), kSide, kSide, kSide * 4, QImage::Format_RGBA8888);
}

QIcon panelIcon(PanelIcon panel) {
    const QImage image = panelIconImage(panel);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
