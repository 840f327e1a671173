#include "app/program_about.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "gpib/library_driver.h"

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("ProgramAbout", text);
}

}  // namespace

ProgramAbout libraryProgramAbout(const char* nameAndVersion, const gpib::LibraryDriver& library) {
    return {QString::fromUtf8(nameAndVersion), [&library] {
                if (!library.hasTriedLoading())
                    return translated("まだ読み込んでいません (最初の操作で読み込みます)");
                const gpib::LoadReport& report = library.loadReport();
                if (!report.loaded()) return translated("どのライブラリも読み込めませんでした");
                return translated("%1 (%2)").arg(
                    QDir::toNativeSeparators(QString::fromLocal8Bit(report.loadedPath)),
                    QString::fromLocal8Bit(report.loadedLibrary));
            }};
}

ProgramAbout benchProgramAbout(const char* nameAndVersion,
                               const std::optional<std::string>& replayFile) {
    const QString driver =
        replayFile ? translated("模擬ベンチ: 記録 %1 の再生")
                         .arg(QDir::toNativeSeparators(QString::fromLocal8Bit(*replayFile)))
                   : translated("模擬ベンチ");
    return {QString::fromUtf8(nameAndVersion), [driver] { return driver; }};
}
