#include "app/log_keeping.h"

#include <QByteArray>

#include "window/zaq415xdp926.h"

LogKeeping::LogKeeping(gpib::AppendFile& file, ZAQ415XDP926& window) : file_(file) {
    window.setLogObserver([this](const QString& text) { append(text); });
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [this] { flush(); });
}

void LogKeeping::append(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    pending_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void LogKeeping::flush() {
    if (pending_.empty()) return;
    // What cannot be written is counted in the gap, not kept: the log's memory stays a press's.
    file_.write(pending_);
    pending_.clear();
}
