#include "app/program_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/user_language.h"

namespace {

struct Translators {
    QTranslator program;
    QTranslator qt;
    bool programLoaded = false;
    bool qtLoaded = false;

    // Japanese or the English sources: the language is chosen as the bench's library chooses it,
    // and its files are named, not looked up by Qt's own reading of the locale.
    Translators() {
        if (!text::userLanguageIsJapanese()) return;
        // Built in by qt_add_translations (app/CMakeLists.txt).
        programLoaded = program.load(QStringLiteral(":/i18n/zaq415xdp926_ja.qm"));
#ifdef Q_OS_WIN
        // Qt for Windows is linked in whole and its folders name nothing on the target: Qt's
        // texts are built in too (app/CMakeLists.txt).
        const QString qtFolder = QStringLiteral(":/qt/translations");
#else
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
        qtLoaded = qt.load(QStringLiteral("qtbase_ja.qm"), qtFolder);
    }
};

// Loaded once, at the first text asked for: the language is the process's, set when it starts.
Translators& translators() {
    static Translators loaded;
    return loaded;
}

}  // namespace

QString programText(const char* context, const char* source) {
    const QString translated = translators().program.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString programText(const text::Translatable& text) {
    return programText(text.context, text.source);
}

std::string programTextUtf8(const text::Translatable& text) {
    return programText(text).toStdString();
}

void installProgramTexts() {
    Translators& loaded = translators();
    if (loaded.qtLoaded) QCoreApplication::installTranslator(&loaded.qt);
    if (loaded.programLoaded) QCoreApplication::installTranslator(&loaded.program);
}
