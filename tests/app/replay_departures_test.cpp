// A replayed press that departs from its recording: after the press, a box over the window names
// each departure, once.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/departures_box.h"
#include "bus/mgpni.h"
#include "gpib/trace_writer.h"
#include "sim/replay.h"
#include "tests/support/trace_file.h"
#include "tests/window/panel_rig.h"
#include "text/quote_bytes.h"
#include "window/zaq415xdp926.h"

namespace {

// One press of the XDP-926's input-port read at address 2, traced on the bench: the trace.
std::string pressTrace() {
    Panel panel;
    const test_support::TraceFile trace("replay_departures_test", "zaq415xdp926-sim 0",
                                        [] { return std::string("bench"); });
    panel.onCall = [&trace](const gpib::CallRecord& call) {
        const auto now = gpib::TraceWriter::Clock::now();
        trace.writer->write(call, now, now);
    };
    panel.press("Command4(3)");
    panel.onCall = nullptr;
    return trace.text();
}

sim::RecordedCalls recordedCalls(const std::string& trace) {
    std::istringstream in(trace);
    sim::Recording recording = sim::readRecording(in);
    EXPECT_EQ(recording.error, "");
    return std::move(recording.calls);
}

struct BoxSight {
    QString text;
    QString lines;
    bool windowShown = false;
};

TEST(ReplayDepartures, EachPressThatDepartsShowsItsDeparturesOnceAfterThePress) {
    ReplayDepartures departures;
    std::vector<std::string> reported;
    sim::Replay replay(recordedCalls(pressTrace()), false, [&](const std::string& line) {
        reported.push_back(line);
        departures.add(line);
    });
    bus::MGPNI gp(replay);
    ZAQ415XDP926 window(gp);
    presentDeparturesAfterPresses(departures, window);
    window.show();

    std::vector<BoxSight> sights;
    std::vector<std::size_t> reportedBeforeBox;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sights.push_back({box->text(), box->informativeText(), window.isVisible()});
            reportedBeforeBox.push_back(reported.size());
            box->accept();
        }
    });
    watcher.start(10);
    auto* read = findControl<QAbstractButton>(window, "Command4(3)");
    std::size_t reportedByPresses = 0;
    QTimer::singleShot(0, &window, [&] {
        read->click();  // as recorded: no departure, no box
        // The recording is over: every call of the next press departs.
        read->click();
        // Quitting closes the window, which takes the bus offline: more departures, no press.
        reportedByPresses = reported.size();
        QApplication::quit();
    });
    QApplication::exec();

    ASSERT_EQ(sights.size(), 1u);
    ASSERT_GT(reportedByPresses, 0u);
    EXPECT_EQ(reportedBeforeBox[0], reportedByPresses) << "the box came before the press ended";
    EXPECT_EQ(sights[0].text,
              "This press departed from the recording being replayed: from there on its calls "
              "failed (ERR, EDVR).");
    QStringList expected;
    for (std::size_t i = 0; i < reportedByPresses; ++i)
        expected << QString::fromStdString(reported[i]);
    EXPECT_EQ(sights[0].lines.toStdString(), expected.join('\n').toStdString());
    EXPECT_TRUE(sights[0].lines.startsWith("replay departs after line "))
        << sights[0].lines.toStdString();
    EXPECT_TRUE(sights[0].windowShown);
}

// A recording whose written bytes hold markup: the departure box quotes them as the characters
// they are, in a label that shows no markup.
TEST(ReplayDepartures, MarkupInTheRecordingsBytesIsShownAsCharacters) {
    const std::string markup =
        "<font color=red size=7>BIG</font><img src=/usr/share/pixmaps/x.png><a "
        "href=file:/>link</a>";
    // The recording edited: each write's bytes are the markup.
    std::string trace = pressTrace();
    for (std::size_t at = 0; (at = trace.find(" ibwrt(", at)) != std::string::npos;) {
        const std::size_t quote = trace.find('"', at);
        std::size_t end = quote;
        ASSERT_TRUE(text::readQuotedBytes(trace, end, nullptr));
        trace.replace(quote, end - quote, text::quoteBytes(markup));
        at = quote;
    }
    ReplayDepartures departures;
    sim::Replay replay(recordedCalls(trace), false,
                       [&departures](const std::string& line) { departures.add(line); });
    bus::MGPNI gp(replay);
    ZAQ415XDP926 window(gp);
    presentDeparturesAfterPresses(departures, window);
    window.show();

    QString shown;
    bool anyMarkup = true;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->informativeText();
            anyMarkup = false;
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
                    anyMarkup = true;
            box->accept();
        }
    });
    watcher.start(10);
    QTimer::singleShot(0, &window, [&] {
        findControl<QAbstractButton>(window, "Command4(3)")->click();
        QApplication::quit();
    });
    QApplication::exec();

    EXPECT_TRUE(shown.contains(QString::fromStdString(markup))) << shown.toStdString();
    EXPECT_FALSE(anyMarkup);
}

}  // namespace
