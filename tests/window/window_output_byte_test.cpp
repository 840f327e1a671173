/*
 * Checks the entry for the output byte together with the row of lamps that previews it. Text
 * reaches the entry by keystroke, by paste and by setText, and each route is followed by a look at
 * both the text and the lamps. The entry starts as \"0\" and has to hold a usable number after
 * each change, so the tests feed it text that is empty, unreadable or too large and expect a
 * replacement.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"

namespace {

// Index of the preview row's first lamp, which stands for bit 0.
constexpr int kPreview = 32;

class WindowOutputByteTest : public WindowTest {
protected:
    QLineEdit* entry = control<QLineEdit>("Text4");

    // Replaces the whole text the way a paste from the context menu does.
    void paste(const QString& text) {
        // insert() replaces the selection, so pasting an empty string really empties the entry for
        // a moment.
        entry->selectAll();
        entry->insert(text);
    }

    // Sends code and text separately, for keys whose text does not follow from their code, such as
    // a full-width digit.
    void key(Qt::Key code, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, entry, code, text, Qt::NoModifier);
    }
};

TEST_F(WindowOutputByteTest, TypedDigitsArePreviewedAndCappedAt255) {
    // Digits go in after the initial 0, which stays as a leading zero: 0, 03, 030. The next digit
    // makes 0300, which is above 255 and is replaced.
    entry->end(false);
    const struct {
        char digit;
        const char* text;
        unsigned lit;
    } steps[] = {{'3', "03", 0x03}, {'0', "030", 0x1E}, {'0', "255", 0xFF}};
    for (const auto& step : steps) {
        QTest::keyClick(entry, step.digit);
        EXPECT_EQ(entry->text(), step.text);
        EXPECT_EQ(litMask(kPreview), step.lit) << step.text;
    }
}

TEST_F(WindowOutputByteTest, BackspaceNeverLeavesTheEntryEmpty) {
    entry->end(false);
    QTest::keyClick(entry, '7');
    ASSERT_EQ(entry->text(), "07");
    ASSERT_EQ(litMask(kPreview), 0x07u);
    // The first Backspace turns 07 into 0; the second would leave nothing, so the 0 has to come
    // back.
    for (const char* expected : {"0", "0"}) {
        QTest::keyClick(entry, Qt::Key_Backspace);
        EXPECT_EQ(entry->text(), expected);
        EXPECT_EQ(litMask(kPreview), 0x00u);
    }
}

TEST_F(WindowOutputByteTest, KeysTypingOtherCharactersChangeNothing) {
    const struct {
        Qt::Key code;
        QString text;
    } keys[] = {
        {Qt::Key_Minus, "-"},    {Qt::Key_Plus, "+"},    {Qt::Key_Period, "."},
        {Qt::Key_Space, " "},    {Qt::Key_A, "a"},       {Qt::Key_E, "e"},
        {Qt::Key_unknown, "１"}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
    };
    // 12 lights two lamps (0x0C), so a character let through or lost would show in the lamps as
    // well as in the text.
    paste(QStringLiteral("12"));
    entry->end(false);
    // The Return and Enter keys must be stopped before the line edit acts on them, which the text
    // alone would not reveal.
    const QSignalSpy returns(entry, &QLineEdit::returnPressed);
    for (const auto& k : keys) {
        key(k.code, k.text);
        EXPECT_EQ(entry->text(), "12") << k.text.toStdString();
        EXPECT_EQ(litMask(kPreview), 0x0Cu) << k.text.toStdString();
    }
    EXPECT_EQ(returns.count(), 0);
}

// Delete and Backspace may arrive with control characters as their text, so a filter on key text
// has to let these through.
TEST_F(WindowOutputByteTest, KeysWithoutACharacterStillEdit) {
    paste(QStringLiteral("12"));
    entry->end(false);
    // From 12 with the caret at the end: Left puts it between the digits, 5 makes 152, Home and
    // Delete leave 52, End and Backspace leave 5.
    const struct {
        Qt::Key code;
        QString text;  // what the platform attaches to the key
        const char* after;
        unsigned lit;
    } steps[] = {
        {Qt::Key_Left, {}, "12", 0x0C},  {Qt::Key_5, "5", "152", 0x98},
        {Qt::Key_Home, {}, "152", 0x98}, {Qt::Key_Delete, QStringLiteral("\x7f"), "52", 0x34},
        {Qt::Key_End, {}, "52", 0x34},   {Qt::Key_Backspace, QStringLiteral("\b"), "5", 0x05},
    };
    for (const auto& step : steps) {
        key(step.code, step.text);
        EXPECT_EQ(entry->text(), step.after) << step.after;
        EXPECT_EQ(litMask(kPreview), step.lit) << step.after;
    }
}

struct PasteCase {
    QString pasted;
    QString shown;  // the entry's text afterwards
    unsigned lit;
};

TEST_F(WindowOutputByteTest, PastedTextIsCheckedAndPreviewed) {
    // Unreadable text becomes 0 and a value above 255 becomes 255, while other text stays as
    // pasted, even when negative or fractional. The lamps show the value rounded with ties to
    // even, so 12.5 gives 12 and 13.5 gives 14, and stay dark below zero.
    const PasteCase cases[] = {
        {"abc", "0", 0x00},
        {"", "0", 0x00},
        {"inf", "0", 0x00},
        {"nan", "0", 0x00},
        {"Infinity", "0", 0x00},
        {"0x10", "0", 0x00},
        {"１２", "0", 0x00},
        {"+", "0", 0x00},
        {"-", "0", 0x00},
        {".", "0", 0x00},
        {"1e3", "255", 0xFF},
        {"256", "255", 0xFF},
        {"1e400", "255", 0xFF},
        {QString(100000, u'9'), "255", 0xFF},
        {"255", "255", 0xFF},
        {"255.0", "255.0", 0xFF},
        {"-5", "-5", 0x00},
        {"-1e400", "-1e400", 0x00},
        {"128", "128", 0x80},
        {"1", "1", 0x01},
        {"007", "007", 0x07},
        {" 5 ", " 5 ", 0x05},
        {"12.5", "12.5", 0x0C},
        {"13.5", "13.5", 0x0E},
        // Rounded from the digits as pasted: just above a tie goes up.
        {"12.5000000000000001", "12.5000000000000001", 0x0D},
        {"25E-1", "25E-1", 0x02},
        {"0.35e1", "0.35e1", 0x04},
    };
    for (const PasteCase& c : cases) {
        paste(c.pasted);
        // Shortened because one case is 100000 characters long.
        EXPECT_EQ(entry->text(), c.shown) << c.pasted.left(20).toStdString();
        EXPECT_EQ(litMask(kPreview), c.lit) << c.pasted.left(20).toStdString();
    }
}

TEST_F(WindowOutputByteTest, EntryHasNoLengthLimit) {
    // A negative number is kept as pasted, so its full length can be compared; a positive one this
    // long would turn into 255.
    const QString longNegative = QStringLiteral("-") + QString(99999, u'7');
    paste(longNegative);
    EXPECT_EQ(entry->text(), longNegative);
    EXPECT_EQ(litMask(kPreview), 0x00u);
}

TEST_F(WindowOutputByteTest, TextSetByTheProgramIsCheckedToo) {
    paste(QStringLiteral("200"));
    // setText is neither a keystroke nor a paste, so a check tied to user input alone would miss
    // it.
    entry->setText(QStringLiteral("300"));
    EXPECT_EQ(entry->text(), "255");
    EXPECT_EQ(litMask(kPreview), 0xFFu);
    entry->setText(QStringLiteral("x"));
    EXPECT_EQ(entry->text(), "0");
    EXPECT_EQ(litMask(kPreview), 0x00u);
}

TEST_F(WindowOutputByteTest, PreviewTouchesOnlyItsOwnRow) {
    paste(QStringLiteral("255"));
    for (int firstLamp : {0, 8, 16, 24}) EXPECT_EQ(litMask(firstLamp), 0x00u) << firstLamp;
}

}  // namespace
