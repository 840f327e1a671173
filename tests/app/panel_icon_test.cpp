#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "app/panel_icon.h"

namespace {

// The compiled-in pixels are the PNG's, as Qt decodes it: one icon, whichever way it is read; the
// two panels' icons differ.
TEST(PanelIcon, IsThePngPixelForPixel) {
    const struct {
        PanelIcon panel;
        const char* png;
    } cases[] = {{PanelIcon::real, ":/zaq415xdp926.png"},
                 {PanelIcon::simulated, ":/zaq415xdp926-sim.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.png);
        const QImage png(QString::fromLatin1(c.png));
        ASSERT_FALSE(png.isNull());
        const QImage compiledIn = panelIconImage(c.panel);
        ASSERT_FALSE(compiledIn.isNull());
        EXPECT_EQ(compiledIn.size(), png.size());
        EXPECT_EQ(compiledIn, png.convertToFormat(compiledIn.format()));
    }
    EXPECT_NE(panelIconImage(PanelIcon::real), panelIconImage(PanelIcon::simulated));
}

}  // namespace
