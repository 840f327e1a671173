#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/panel_rig.h"
#include "window/log_glyphs.h"

namespace {

const char* const kButtons[] = {"Command1",    "Command2",    "Command3(0)", "Command3(1)",
                                "Command4(2)", "Command4(3)", "Command5(0)", "Command5(1)"};

// Every character that the panel's presses log, on a bench that answers, one without instruments
// and one whose input port answers with no number, is among the glyphs drawn ahead of the first
// press; the line ends are not drawn.
TEST(LogGlyphs, HoldEveryCharacterThePressesLog) {
    const std::vector<std::string> benches[] = {
        {}, {"--zaq", "none", "--xdp", "none"}, {"--reply", "2=none"}};
    const QString glyphs = logGlyphs();
    for (const std::vector<std::string>& words : benches) {
        Panel panel(words);
        for (const char* button : kButtons) {
            const QString log = panel.press(QString::fromLatin1(button));
            for (const QChar character : log) {
                if (character == u'\r' || character == u'\n') continue;
                EXPECT_TRUE(glyphs.contains(character))
                    << "U+" << std::hex << int(character.unicode()) << " in " << button;
            }
        }
    }
    EXPECT_EQ(glyphs.size(), QSet<QChar>(glyphs.begin(), glyphs.end()).size()) << "each once";
}

}  // namespace
