#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "app/sim_icon.h"

namespace {

// The compiled-in pixels are the PNG's, as Qt decodes it: one icon, whichever way it is read.
TEST(SimulatedPanelIcon, IsThePngPixelForPixel) {
    const QImage png(QStringLiteral(":/zaq415xdp926-sim.png"));
    ASSERT_FALSE(png.isNull());
    const QImage compiledIn = simulatedPanelIconImage();
    ASSERT_FALSE(compiledIn.isNull());
    EXPECT_EQ(compiledIn.size(), png.size());
    EXPECT_EQ(compiledIn, png.convertToFormat(compiledIn.format()));
}

}  // namespace
