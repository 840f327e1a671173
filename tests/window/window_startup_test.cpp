/*
 * Checks the panel window as it stands after construction: the contents and presets of its
 * controls, their places, captions and fonts, the menus, the lamps and the focus order. Controls
 * are looked up by object name and compared with tables written out in the tests, so a deliberate
 * layout change has to be made here as well. Properties and places inside the client area are read
 * without showing the window; tests that need the final window size, the screen or the keyboard
 * focus call show() and wait first. The lamps are painted rather than being widgets, so they are
 * checked through lampColor() and through grabbed pixels, at the places lampPlace() gives.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/window/panel_rig.h"
#include "window/fonts.h"

namespace {

QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

// The blank before the number belongs to the entry, " 0" to " 30", and an entry's index equals its
// address.
QStringList addressEntries() {
    QStringList texts;
    for (int n = 0; n <= 30; ++n) texts << QStringLiteral(" %1").arg(n);
    return texts;
}

using WindowStartupTest = WindowTest;

TEST_F(WindowStartupTest, ListsAreFilledAndPreset) {
    // The range texts use the full-width wave and are compared exactly, so an ASCII "~" would
    // fail.
    const QStringList ranges = {QStringLiteral("0V～+10V"),   QStringLiteral("0V～+5V"),
                                QStringLiteral("-10V～+10V"), QStringLiteral("-5V～+5V"),
                                QStringLiteral("-10V～0V"),   QStringLiteral("-5V～0V")};
    // For the two address lists the selected index is also the address: Combo3 starts at 1 and
    // Combo4 at 2, so the two devices do not start on the same one.
    const struct {
        const char* name;
        QStringList entries;
        int selected;
    } lists[] = {
        {"Combo1", ranges, 0},
        {"Combo2", ranges, 0},
        {"Combo3", addressEntries(), 1},
        {"Combo4", addressEntries(), 2},
        {"Combo5", {QStringLiteral("OFF"), QStringLiteral("ON")}, 0},
        {"Combo6", {"LD1", "LD2", "LD3", "LD4", "LD5", "LD6", "LD7", "LD8"}, 0},
    };
    for (const auto& expected : lists) {
        const auto* list = control<QComboBox>(expected.name);
        EXPECT_EQ(entries(list), expected.entries) << expected.name;
        EXPECT_EQ(list->currentIndex(), expected.selected) << expected.name;
        // Not editable means a selection can come only from the entries compared above, never from
        // typed text.
        EXPECT_FALSE(list->isEditable()) << expected.name;
    }
}

TEST_F(WindowStartupTest, SlidersTextsAndLampsStartAtRest) {
    for (const char* name : {"Slider1", "Slider2"}) {
        const auto* slider = control<QSlider>(name);
        EXPECT_EQ(slider->value(), 0) << name;
        EXPECT_EQ(slider->minimum(), 0) << name;
        EXPECT_EQ(slider->maximum(), 4095) << name;
        EXPECT_EQ(slider->orientation(), Qt::Horizontal) << name;
    }
    // Text1 and Text2 are displays that follow the sliders, hence disabled; Text4 below takes
    // typed input and stays enabled.
    for (const char* name : {"Text1", "Text2"}) {
        EXPECT_EQ(control<QLineEdit>(name)->text(), "0.0") << name;
        EXPECT_FALSE(control<QLineEdit>(name)->isEnabled()) << name;
    }
    // "0" agrees with the dark preview row checked below, since the text of Text4 drives lamps 32
    // to 39.
    EXPECT_EQ(control<QLineEdit>("Text4")->text(), "0");
    EXPECT_TRUE(control<QLineEdit>("Text4")->isEnabled());

    const auto* pane = control<QPlainTextEdit>("Text3");
    // logPane() has to hand out this very widget, not another pane with the same settings.
    EXPECT_EQ(window.logPane(), pane);
    EXPECT_TRUE(pane->toPlainText().isEmpty());
    EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(pane->isReadOnly());

    for (int lamp = 0; lamp < ZAQ415XDP926::kLampCount; ++lamp)
        EXPECT_EQ(window.lampColor(lamp), LedOffColor) << lamp;
    // Building the window must leave the bus alone; the calls recorded so far would show any
    // access.
    EXPECT_TRUE(calls.empty()) << "startup made a driver call";
}

TEST_F(WindowStartupTest, WindowHasTitleFixedClientAreaAndOnlyACloseButton) {
    EXPECT_EQ(window.windowTitle(), "ZAQ-415GQ/C(2CH) & XDP926GQ");
    // CustomizeWindowHint turns off Qt's default title bar hints, so that the buttons are just
    // those asked for by their own flags.
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The menu bar's height and the window's frame are settled only once the window is really on
    // the screen.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWidget* area = window.centralWidget();
    // The bar's height depends on style and font, so it is measured; the client area keeps 661 x
    // 435 below it whatever the bar takes.
    const int menuHeight = window.menuBar()->height();
    EXPECT_EQ(area->geometry(), QRect(0, menuHeight, 661, 435));
    EXPECT_EQ(window.size(), QSize(661, menuHeight + 435));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    // A window of odd width cannot be centred exactly on a screen of even width, so one pixel of
    // rounding is allowed, in one direction but not in both.
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 1);
}

// The menu bar's menus in order, each with its items' texts ("-" for a separator).
TEST_F(WindowStartupTest, MenusHoldTheirItemsInOrderWithoutShortcuts) {
    const auto* file = control<QMenu>("mnuFile");
    EXPECT_EQ(file->title(), "ファイル(&F)");
    const auto* quit = control<QAction>("mnuQuit");
    EXPECT_EQ(quit->text(), "終了(&X)");
    // Compares the action itself, so a second item with the same text would not pass for mnuQuit.
    EXPECT_EQ(file->actions().last(), quit);

    const QList<QStringList> expected = {
        {"ファイル(&F)", "&Save Log...", "-", "終了(&X)"},
        // "..." on the items that open a window asking for more.
        {"&Tools", "&Search for Instruments", "&Command Console...", "&Watch Input Port..."},
        {"&Help", "&About", "About &Qt"},
    };
    QList<QStringList> shown;
    for (const QAction* menuAction : window.menuBar()->actions()) {
        // The menu's own title leads its row, so one comparison covers titles, items and the order
        // of both.
        QStringList items = {menuAction->text()};
        for (const QAction* item : menuAction->menu()->actions()) {
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // The "&" mnemonics in the texts are not shortcuts and do not count here.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
        }
        shown << items;
    }
    EXPECT_EQ(shown, expected);
}

// One expected control; geometry is relative to its parent, and kind is a class name for
// inherits(), which accepts subclasses too.
struct Placement {
    const char* name;
    const char* kind;
    QRect geometry;
    QString caption;  // empty for controls without one
};

TEST_F(WindowStartupTest, ControlsStandAtTheirPlacesWithTheirCaptions) {
    const Placement placements[] = {
        {"Label3", "QLabel", {24, 8, 97, 17}, "ZAQ-415GP の"},
        {"Label1", "QLabel", {24, 24, 97, 17}, "GPIBアドレス設定"},
        {"Combo3", "QComboBox", {24, 40, 89, 20}, {}},
        {"Label2", "QLabel", {192, 5, 73, 17}, "DA出力範囲"},
        {"Label7", "QLabel", {472, 5, 73, 17}, "出力電圧(mV)"},
        {"Label5", "QLabel", {152, 31, 33, 17}, "CH0"},
        {"Combo1", "QComboBox", {184, 26, 89, 20}, {}},
        {"Slider1", "QSlider", {280, 21, 177, 25}, {}},
        {"Text1", "QLineEdit", {464, 26, 73, 18}, {}},
        {"Label6(0)", "QLabel", {152, 74, 33, 17}, "CH1"},
        {"Combo2", "QComboBox", {184, 69, 89, 20}, {}},
        {"Slider2", "QSlider", {280, 65, 177, 25}, {}},
        {"Text2", "QLineEdit", {464, 69, 73, 18}, {}},
        {"Command1", "QPushButton", {552, 16, 89, 33}, "設定値の出力"},
        {"Command2", "QPushButton", {552, 64, 89, 33}, "0(V)出力"},
        {"Command3(1)", "QPushButton", {168, 112, 113, 33}, "入力ポート読み取り"},
        {"Command3(0)", "QPushButton", {168, 152, 113, 33}, "ステータス読み取り"},
        {"Label8", "QLabel", {24, 208, 97, 17}, "XDP-926GQ の"},
        {"Label4", "QLabel", {24, 224, 97, 17}, "GPIBアドレス設定"},
        {"Combo4", "QComboBox", {128, 216, 89, 20}, {}},
        {"Command4(3)", "QPushButton", {168, 248, 113, 33}, "入力ポート読み取り"},
        {"Command4(2)", "QPushButton", {168, 288, 113, 33}, "ステータス読み取り"},
        {"Text4", "QLineEdit", {168, 344, 41, 18}, {}},
        {"Command5(0)", "QPushButton", {216, 336, 65, 33}, "一括出力"},
        {"Command5(1)", "QPushButton", {216, 384, 65, 41}, " １点単位       出力"},
        {"Combo6", "QComboBox", {24, 400, 81, 20}, {}},
        {"Combo5", "QComboBox", {120, 400, 81, 20}, {}},
        {"Text3", "QPlainTextEdit", {296, 112, 345, 313}, {}},
    };
    for (const Placement& p : placements) {
        const auto* widget = control<QWidget>(p.name);
        EXPECT_TRUE(widget->inherits(p.kind)) << p.name;
        EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
        // The window is not shown in this test, so isVisible() would be false throughout;
        // isHidden() tells whether the control itself was hidden.
        EXPECT_FALSE(widget->isHidden()) << p.name;
        // Captions are compared for labels and push buttons; for other kinds the table's caption
        // is not looked at.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->text(), p.caption) << p.name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), p.caption) << p.name;
        }
    }
}

TEST_F(WindowStartupTest, LegendsUseTheFixedPitchFontAndFitTheirCaption) {
    // The table gives positions without sizes, because the size follows from whichever font is in
    // use.
    const struct {
        const char* name;
        QPoint position;
        QString caption;
    } legends[] = {
        {"Label6(5)", {56, 129}, "TD8 → TD1"}, {"Label6(1)", {48, 169}, "/ST8 → /ST1"},
        {"Label6(3)", {56, 265}, "TD8 → TD1"}, {"Label6(2)", {48, 305}, "/ST8 → /ST1"},
        {"Label6(4)", {56, 361}, "LD8 → LD1"},
    };
    // The legends' own face where this system has it, else the one standing in for it.
    const bool installed = QFontDatabase::families().contains("ＭＳ ゴシック");
    const QString face = installed ? "ＭＳ ゴシック" : "Noto Sans Mono CJK JP";
    for (const auto& legend : legends) {
        const auto* label = control<QLabel>(legend.name);
        EXPECT_EQ(label->text(), legend.caption) << legend.name;
        EXPECT_EQ(label->pos(), legend.position) << legend.name;
        // A label of exactly its hinted size shows the whole caption without clipping, with either
        // face.
        EXPECT_EQ(label->size(), label->sizeHint()) << legend.name;
        EXPECT_EQ(label->font().families().value(0), face) << legend.name;
        EXPECT_EQ(label->font().pointSizeF(), 9.75) << legend.name;
        EXPECT_EQ(label->font().weight(), QFont::Normal) << legend.name;
        // font() tells what was asked for, QFontInfo what Qt found for it; the two differ when
        // another face is silently substituted.
        EXPECT_EQ(QFontInfo(label->font()).family(), face) << legend.name;
    }
}

// The installed families are passed in, so both outcomes are checked on any system, and no window
// is needed.
TEST(LegendFamilies, TheLegendsFaceLeadsOnlyWhereItIsInstalled) {
    const QString legendFace = QStringLiteral("ＭＳ ゴシック");
    const QString standIn = QStringLiteral("Noto Sans Mono CJK JP");
    const struct {
        QStringList installed;
        QStringList families;
    } cases[] = {
        {{"Noto Sans CJK JP", standIn, legendFace}, {legendFace, standIn}},
        {{legendFace}, {legendFace, standIn}},
        {{"Noto Sans CJK JP", standIn}, {standIn}},
        {{}, {standIn}},
        // Only the family's exact name counts.
        {{"MS Gothic", "ＭＳ Ｐゴシック"}, {standIn}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legendFamilies(c.installed), c.families) << c.installed.join(", ").toStdString();
}

TEST_F(WindowStartupTest, LinesSeparateTheAreas) {
    const struct {
        const char* name;
        QFrame::Shape shape;
        QPoint from;
        int length;
    } lines[] = {
        {"Line1", QFrame::VLine, {144, 0}, 97},
        {"Line2", QFrame::HLine, {16, 104}, 633},
        {"Line4", QFrame::HLine, {16, 192}, 273},
        {"Line3", QFrame::HLine, {16, 200}, 273},
    };
    for (const auto& line : lines) {
        const auto* frame = control<QFrame>(line.name);
        EXPECT_EQ(frame->frameShape(), line.shape) << line.name;
        EXPECT_EQ(frame->pos(), line.from) << line.name;
        // The length runs down a vertical line and across a horizontal one; the thickness is left
        // unchecked.
        const QSize size = frame->size();
        EXPECT_EQ(line.shape == QFrame::VLine ? size.height() : size.width(), line.length)
            << line.name;
    }
}

// Where lamp Picture2(i) stands in the client area: rows of eight, bit 0 at the right.
QRect lampPlace(int lamp) {
    // Lamp 35, for example, falls in the row that starts at 32, so y is 344; it is bit 3 there, so
    // x is 96.
    const struct {
        int firstLamp;
        int y;
    } rows[] = {{8, 112}, {0, 152}, {24, 248}, {16, 288}, {32, 344}};
    // Lamps are 16 apart, but 24 between bits 3 and 4, which parts a row into two groups of four.
    const int xOfBit[] = {144, 128, 112, 96, 72, 56, 40, 24};
    for (const auto& row : rows)
        if (lamp >= row.firstLamp && lamp < row.firstLamp + 8)
            return {xOfBit[lamp - row.firstLamp], row.y, 13, 13};
    // An index outside the rows fails the test instead of giving a place where nothing is drawn.
    throw std::out_of_range("no lamp " + std::to_string(lamp));
}

// The pixels of `image` inside `rect` that are not `colour`.
int pixelsOtherThan(const QImage& image, const QRect& rect, const QColor& colour) {
    // QRect's bottom() and right() are the last row and column inside it, hence "<=". The
    // rectangle must lie within the image.
    int others = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            others += image.pixelColor(x, y) != colour ? 1 : 0;
    return others;
}

// The pixels on the one-pixel ring just inside `rect` that are `colour`.
int ringPixelsOf(const QImage& image, const QRect& rect, const QColor& colour) {
    // Counts the matching pixels of the whole rectangle and takes away those of the inner one. For
    // 13 x 13 that leaves 169 - 121 = 48 pixels on the ring.
    const int all = rect.width() * rect.height();
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    const int inside = inner.width() * inner.height();
    return (all - pixelsOtherThan(image, rect, colour)) -
           (inside - pixelsOtherThan(image, inner, colour));
}

TEST_F(WindowStartupTest, LampsStandInRowsOfEightWithBitZeroAtTheRight) {
    // The preview row lit, the others dark: each lamp is a 13 x 13 box filled with its colour
    // inside a frame, with no control on it.
    control<QLineEdit>("Text4")->setText(QStringLiteral("255"));
    // grab() renders the area without the window being shown, in the same coordinates as
    // lampPlace().
    const QImage area = window.centralWidget()->grab().toImage();
    const QColor frame = window.centralWidget()->palette().color(QPalette::WindowText);
    // With equal colours a lit lamp's fill could not be told from its frame, and the pixel counts
    // below would prove nothing.
    ASSERT_NE(frame, LedOnColor);
    for (int lamp = 0; lamp < ZAQ415XDP926::kLampCount; ++lamp) {
        SCOPED_TRACE("Picture2(" + std::to_string(lamp) + ")");
        const QRect place = lampPlace(lamp);
        const QColor colour = window.lampColor(lamp);
        // 255 has all eight bits set, so the whole preview row, 32 to 39, is lit.
        EXPECT_EQ(colour, lamp >= 32 ? LedOnColor : LedOffColor);
        EXPECT_EQ(pixelsOtherThan(area, place.adjusted(1, 1, -1, -1), colour), 0);
        // Four sides of 12 pixels, each corner counted once: the full ring of a 13 x 13 box.
        EXPECT_EQ(ringPixelsOf(area, place, frame), 4 * 12);
        // Just outside the box the background shows on every side.
        EXPECT_EQ(ringPixelsOf(area, place.adjusted(-1, -1, 1, 1), frame), 0);
        // Direct children only: their geometry() is relative to the client area, as the lamp's
        // place is.
        for (const QWidget* control :
             window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(control->geometry().intersects(place))
                << control->objectName().toStdString();
    }
}

TEST_F(WindowStartupTest, ALampIsKnownOnlyByAnIndexOfTheForty) {
    // The nearest bad index on either side, and one far beyond the end.
    for (int index : {-1, ZAQ415XDP926::kLampCount, 1 << 20})
        EXPECT_THROW(window.lampColor(index), std::out_of_range) << index;
}

TEST_F(WindowStartupTest, ALampThatChangesAfterTheFirstFrameReachesTheScreen) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The grabbed frame covers the window with its menu bar, so the lamp's place has to be moved
    // from client area to window coordinates.
    const QPoint lamp = window.centralWidget()->mapTo(&window, lampPlace(32).center());
    // Reads the screen on purpose: grabbing the widget would paint it afresh and hide a missing
    // repaint request.
    const auto shown = [&] {
        const QImage frame = window.screen()->grabWindow(window.winId()).toImage();
        // The image is in device pixels, so on a scaled display the point is scaled to match.
        return frame.pixelColor(lamp * frame.devicePixelRatio());
    };
    // Seeing the lamp dark first proves that the lit colour below came with a later repaint.
    ASSERT_EQ(shown(), LedOffColor);
    // Bit 0 of the preview row is lamp 32, the one being watched.
    control<QLineEdit>("Text4")->setText(QStringLiteral("1"));
    // Repainting happens in the event loop some time after the change, hence the polling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == LedOnColor; }));
}

TEST_F(WindowStartupTest, TheMenuBarsExtensionButtonShowsTheStylesIcon) {
    // The style hands the icon over unloaded; drawn or measured, it is the style's own.
    const auto* extension = window.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
    // The name is Qt's own for this button; the test stops here if no such button is found.
    ASSERT_NE(extension, nullptr);
    // The application runs under a proxy style; the style it wraps supplies the icon to compare
    // with.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                       nullptr, window.menuBar());
    ASSERT_FALSE(own.isNull());
    const QIcon icon = extension->icon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), own.availableSizes());
    // Sizes and pixels are both compared, so an icon that measures right but draws differently
    // still fails.
    for (int size : {8, 16, 24, 32}) {
        EXPECT_EQ(icon.actualSize(QSize(size, size)), own.actualSize(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(size).toImage(), own.pixmap(size).toImage()) << size;
    }
}

TEST_F(WindowStartupTest, FocusStartsOnTheFirstRangeListAndTabFollowsTheOrder) {
    window.show();
    // Until the window is active, focusWidget() may be null and the keys would have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Combo1 stands at both ends to show that the order closes into a ring. Text1 and Text2 are
    // missing because disabled controls take no focus.
    const QStringList order = {"Combo1",      "Combo2",      "Slider1",     "Slider2",
                               "Combo3",      "Command2",    "Command1",    "Text3",
                               "Command3(1)", "Command3(0)", "Combo4",      "Command4(2)",
                               "Command4(3)", "Command5(0)", "Command5(1)", "Combo5",
                               "Combo6",      "Text4",       "Combo1"};
    QStringList visited;
    for (int step = 0; step < order.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Noted before Tab is sent, so the first entry is where the focus starts.
        visited << focused->objectName();
        // Text3 is an editable text pane; getting past it also shows that Tab moves the focus on
        // there instead of being typed.
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_Tab, QStringLiteral("\t"),
                            Qt::NoModifier);
    }
    EXPECT_EQ(visited, order);
}

}  // namespace
