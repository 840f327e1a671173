/*
 * Checks the millivolt displays beside the two output channels. Each test sets a channel's range
 * list and slider as a user or the program would, then reads the text of the display. The tests
 * run with both channels in turn, the other one serving as witness for what should or should not
 * change with it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"

namespace {

class WindowDisplayTest : public WindowTest {
protected:
    // The three controls of one channel, owned by the window.
    struct Channel {
        QComboBox* range;
        QSlider* slider;
        QLineEdit* display;
    };

    // Takes 0 for the first channel, while any other number gives the second, so 1 - n names the
    // opposite one.
    Channel channel(int n) const {
        return n == 0 ? Channel{control<QComboBox>("Combo1"), control<QSlider>("Slider1"),
                                control<QLineEdit>("Text1")}
                      : Channel{control<QComboBox>("Combo2"), control<QSlider>("Slider2"),
                                control<QLineEdit>("Text2")};
    }
};

TEST_F(WindowDisplayTest, DisplayShowsTheMillivoltsOfRangeAndPosition) {
    // The step is the span divided by 4096: 2.5 mV on range 0, so 4095 gives 10237.5. Ranges 2 and
    // 3 have their zero at position 2048: on range 2, (2047 - 2048) * 5 is -5.0. Ranges 4 and 5
    // have it at 4095. Ties round away from zero, so 1.25 shows as 1.3 and -1.25 as -1.3.
    const struct {
        int range;
        int position;
        const char* display;
    } cases[] = {
        {0, 1, "2.5"},       {0, 4095, "10237.5"}, {1, 1, "1.3"},      {1, 3, "3.8"},
        {1, 4095, "5118.8"}, {2, 0, "-10240.0"},   {2, 2047, "-5.0"},  {2, 4095, "10235.0"},
        {3, 0, "-5120.0"},   {3, 4095, "5117.5"},  {4, 0, "-10237.5"}, {4, 4095, "0.0"},
        {5, 0, "-5118.8"},   {5, 4094, "-1.3"},    {5, 4095, "0.0"},
    };
    for (int n = 0; n < 2; ++n) {
        const Channel ch = channel(n);
        for (const auto& c : cases) {
            ch.range->setCurrentIndex(c.range);
            ch.slider->setValue(c.position);
            EXPECT_EQ(ch.display->text(), c.display)
                << "channel " << n << " range " << c.range << " at " << c.position;
        }
    }
}

TEST_F(WindowDisplayTest, RangeChangeRefreshesBothChannelsAndLeavesTheSliders) {
    for (int n = 0; n < 2; ++n) {
        const Channel changed = channel(n);
        const Channel other = channel(1 - n);
        changed.range->setCurrentIndex(0);
        changed.slider->setValue(0);
        other.range->setCurrentIndex(0);
        other.slider->setValue(8);
        // Neither the list nor the slider of this channel moves again, so this text goes away only
        // if the other channel's range change rewrites it.
        other.display->setText(QStringLiteral("stale"));

        changed.range->setCurrentIndex(2);

        EXPECT_EQ(changed.slider->value(), 0) << "channel " << n;
        EXPECT_EQ(changed.display->text(), "-10240.0") << "channel " << n;
        EXPECT_EQ(other.slider->value(), 8) << "channel " << n;
        // Position 8 on range 0 is 8 * 2.5 mV.
        EXPECT_EQ(other.display->text(), "20.0") << "channel " << n;
    }
}

TEST_F(WindowDisplayTest, SliderMoveChangesOnlyItsChannel) {
    for (int n = 0; n < 2; ++n) {
        const Channel moved = channel(n);
        const Channel other = channel(1 - n);
        other.display->setText(QStringLiteral("untouched"));

        QTest::keyClick(moved.slider, Qt::Key_End);
        EXPECT_EQ(moved.slider->value(), 4095) << "channel " << n;
        EXPECT_EQ(moved.display->text(), "10237.5") << "channel " << n;
        QTest::keyClick(moved.slider, Qt::Key_Home);
        // One step up from the minimum is position 1, which is 2.5 mV on range 0.
        QTest::keyClick(moved.slider, Qt::Key_Right);
        EXPECT_EQ(moved.display->text(), "2.5") << "channel " << n;

        EXPECT_EQ(other.display->text(), "untouched") << "channel " << n;
        moved.slider->setValue(0);
    }
}

}  // namespace
