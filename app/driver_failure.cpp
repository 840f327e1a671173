#include "app/driver_failure.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "window/zaq415xdp926.h"

void reportDriverFailure(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    QMessageBox::critical(QApplication::activeWindow(), WindowTitle, text);
    QApplication::exit(1);
}
