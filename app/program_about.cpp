/*
 * Makes the ProgramAbout each program gives its window: the name and version, and a function that
 * words the driver in use. For a real library it asks again at each call, since loading waits for
 * the first press; for the bench the words are fixed beforehand.
 */
#include "app/program_about.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "gpib/library_driver.h"

// The returned function keeps a reference to `library`, which must outlive it.
ProgramAbout libraryProgramAbout(const char* nameAndVersion, const gpib::LibraryDriver& library) {
    return {QString::fromUtf8(nameAndVersion), [&library] {
                if (!library.hasTriedLoading())
                    return QCoreApplication::translate(
                        "ProgramAbout", "none loaded yet (the first press loads it)");
                const gpib::LoadReport& report = library.loadReport();
                if (!report.loaded())
                    return QCoreApplication::translate("ProgramAbout", "none could be loaded");
                // Both values go into one arg() call, so a path that itself holds "%2" is shown as
                // it is.
                return QCoreApplication::translate("ProgramAbout", "%1 (%2)")
                    .arg(QDir::toNativeSeparators(QString::fromLocal8Bit(report.loadedPath)),
                         QString::fromLocal8Bit(report.loadedLibrary));
            }};
}

ProgramAbout benchProgramAbout(const char* nameAndVersion,
                               const std::optional<std::string>& replayFile) {
    // Translated once, here, so the program's texts must already be installed.
    const QString driver =
        replayFile
            ? QCoreApplication::translate("ProgramAbout", "the simulated bench, replaying %1")
                  .arg(QDir::toNativeSeparators(QString::fromLocal8Bit(*replayFile)))
            : QCoreApplication::translate("ProgramAbout", "the simulated bench");
    return {QString::fromUtf8(nameAndVersion), [driver] { return driver; }};
}
