#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "window/whole_log.h"

namespace {

constexpr qsizetype kBlock = WholeLog::kBlockLength;

// A press's worth of log, Japanese and ASCII, varied by its number.
QString pressText(int n) {
    return QStringLiteral("\r\nZAQ-415 GPIB ADDRESS = 1\r\n受信データ「") + QString::number(n) +
           QStringLiteral("」\r\n終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n");
}

// The saved log holds, byte for byte, the UTF-8 of all that was appended, however the appends
// fall against the compressed blocks.
TEST(WholeLog, SavesTheUtf8OfEverythingAppended) {
    const QString pair = QStringLiteral("\U0001F600");
    const QString lone = QString(QChar(char16_t(0xD800)));
    const struct {
        const char* name;
        std::vector<QString> appends;
    } cases[] = {
        {"nothing", {}},
        {"less than a block", {QStringLiteral("a\r\nb"), QStringLiteral("ログ")}},
        {"exactly a block, then one more character", {QString(kBlock, u'x'), QStringLiteral("y")}},
        {"a pair across the end of a block",
         {QString(kBlock - 1, u'x'), pair.left(1), pair.right(1) + QStringLiteral("z")}},
        {"a lone high surrogate at the end of a block",
         {QString(kBlock - 1, u'x') + lone + QStringLiteral("z")}},
        {"one append of several blocks", {QString(3 * kBlock + 17, u'q')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WholeLog log;
        QString expected;
        for (const QString& text : c.appends) {
            log.append(text);
            expected += text;
        }
        EXPECT_EQ(log.utf8(), expected.toUtf8());
    }
}

TEST(WholeLog, SavesTheUtf8OfTenThousandPresses) {
    WholeLog log;
    QByteArray expected;
    for (int n = 0; n < 10000; ++n) {
        log.append(pressText(n));
        expected += pressText(n).toUtf8();
    }
    ASSERT_GT(expected.size(), 10 * kBlock);
    EXPECT_EQ(log.utf8(), expected);
}

}  // namespace
