#include "app/log_file.h"

#include <QByteArray>

#include "text/translated.h"
#include "window/zaq415xdp926.h"

namespace {

// A line of its own, in the log's CR LF, where log text was lost.
std::string gapMark(const gpib::AppendFile::Gap& gap) {
    return std::string(gap.midLine ? "\r\n" : "") + "[" + std::to_string(gap.bytes) +
           " bytes of the log could not be written here: " + gap.reason + "]\r\n";
}

}  // namespace

std::unique_ptr<LogFile> LogFile::open(const std::string& path, std::string& error) {
    std::unique_ptr<gpib::AppendFile> file = gpib::AppendFile::open(
        path, text::translated(TEXT_NOOP("Files", "the log")), gapMark, error);
    if (!file) return nullptr;
    return std::make_unique<LogFile>(std::move(file));
}

void LogFile::append(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    pending_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void LogFile::flush() {
    if (pending_.empty()) return;
    // What cannot be written is counted in the gap, not kept: the log's memory stays a press's.
    file_->write(pending_);
    pending_.clear();
}

void LogFile::keep(ZAQ415XDP926& window) {
    window.setLogObserver([this](const QString& text) { append(text); });
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [this] { flush(); });
}
