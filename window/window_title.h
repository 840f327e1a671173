#pragma once

#include <QString>

// The caption of the panel's window, also the title of the messages shown outside it.
inline const QString kWindowTitle = QStringLiteral("ZAQ-415GQ/C(2CH) & XDP926GQ");
// The caption of the panel on the simulated bench, which must never pass for the real one.
inline const QString kSimulatedWindowTitle = kWindowTitle + QStringLiteral(" ［模擬ベンチ］");
