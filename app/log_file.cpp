#include "app/log_file.h"

#include <QByteArray>

#include "gpib/append_file.h"
#include "window/zaq415xdp926.h"

std::unique_ptr<LogFile> LogFile::open(const std::string& path, std::string& error) {
    std::unique_ptr<std::ofstream> file = gpib::openForAppending(path, error);
    if (!file) return nullptr;
    return std::make_unique<LogFile>(std::move(file));
}

void LogFile::append(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    file_->write(bytes.constData(), bytes.size());
}

void LogFile::flush() {
    file_->flush();
}

void LogFile::keep(ZAQ415XDP926& window) {
    window.setLogObserver([this](const QString& text) { append(text); });
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [this] { flush(); });
}
