#pragma once

#include <QString>

// The caption of the panel's window, also the title of the messages shown outside it.
inline const QString kWindowTitle = QStringLiteral("ZAQ-415GQ/C(2CH) & XDP926GQ");
