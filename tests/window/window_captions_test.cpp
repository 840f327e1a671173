/*
 * Checks that the window's captions can be read in full with the font it really gets. Text widths
 * from the font metrics are compared with the room the widget or its style leaves for text. The
 * wrapped button caption cannot be measured that way, so its lines are counted in a grabbed image.
 */
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"

namespace {

using WindowCaptionTest = WindowTest;

TEST_F(WindowCaptionTest, DefaultFontIsJapaneseCapable) {
    // QFontInfo tells which font was matched, where QFont would only repeat the family asked for.
    const QFontInfo info(window.font());
    EXPECT_EQ(info.family(), "Noto Sans CJK JP");
    EXPECT_TRUE(window.fontMetrics().inFontUcs4(U'読'));
}

TEST_F(WindowCaptionTest, EveryLabelCaptionFitsItsLabel) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect room = label->contentsRect();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
            << label->objectName().toStdString();
        // One pixel of excess height is tolerated; the width above has no such allowance.
        EXPECT_LE(metrics.ascent() + metrics.descent(), room.height() + 1)
            << label->objectName().toStdString();
    }
}

TEST_F(WindowCaptionTest, EveryOneLineButtonCaptionFitsItsButton) {
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->objectName() == "Command5(1)") continue;  // wraps; see the next test
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style's contents area leaves out the button's frame, so it is narrower than the
        // widget.
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
            << button->objectName().toStdString();
    }
}

TEST_F(WindowCaptionTest, EveryListEntryFitsItsList) {
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The edit field is what remains beside the drop-down arrow, and the selected entry has to
        // fit there.
        const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), room.width())
                << list->objectName().toStdString() << " entry " << i;
    }
}

// How many separate bands of dark rows (lines of text) the button shows inside its frame.
int textLinesShown(QPushButton* button) {
    const QImage image = button->grab().toImage();
    // The image is in device pixels and the scan in widget coordinates: at a ratio of 2, row 10 is
    // read from image row 20.
    const double scale = image.devicePixelRatio();
    // Three pixels are cut off each side, or the dark frame would count as text.
    const QRect inside = QRect(QPoint(0, 0), button->size()).adjusted(3, 3, -3, -3);
    int bands = 0;
    bool inBand = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool dark = false;
        for (int x = inside.left(); x <= inside.right() && !dark; ++x)
            dark = qGray(image.pixel(int(x * scale), int(y * scale))) < 110;
        // A band counts where it begins: rows light, dark, dark, light, dark give 2.
        if (dark && !inBand) ++bands;
        inBand = dark;
    }
    return bands;
}

TEST_F(WindowCaptionTest, SingleLineButtonCaptionShowsOnTwoLines) {
    const struct {
        const char* name;
        int lines;
    } buttons[] = {{"Command5(0)", 1}, {"Command5(1)", 2}};
    for (const auto& b : buttons)
        EXPECT_EQ(textLinesShown(control<QPushButton>(b.name)), b.lines) << b.name;
}

}  // namespace
