#include "Surroundings.h"

#include <QDir>
#include <QFileInfo>

namespace nb {

namespace {

bool holdsProgramFiles(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/help.html")).isFile() ||
           QFileInfo(folder + QStringLiteral("/characters")).isDir();
}

}  // namespace

ProgramFolder findProgramFolder(const QString& binaryDir) {
    const QString beside = QDir::cleanPath(binaryDir);
    if (holdsProgramFiles(beside)) return {beside, false};
    const QString shared = QDir::cleanPath(beside + QStringLiteral("/../share/nestorby"));
    if (holdsProgramFiles(shared)) return {shared, true};
    return {beside, false};
}

QString dataHome(const QString& xdgDataHome, const QString& home) {
    if (QDir::isAbsolutePath(xdgDataHome)) return QDir::cleanPath(xdgDataHome);
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString petsFolder(const ProgramFolder& program, bool programFolderWritable, const QString& dataHome) {
    if (!program.installed && programFolderWritable) return program.path;
    return QDir::cleanPath(dataHome + QStringLiteral("/nestorby/pets"));
}

QByteArray qtPlatformFor(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
                         const QByteArray& display) {
    if (!qtQpaPlatform.isEmpty() || waylandDisplay.isEmpty() || display.isEmpty()) return {};
    return QByteArrayLiteral("xcb;wayland");
}

}  // namespace nb

namespace nb {

Places findPlaces(const QString& binaryDir) {
    const ProgramFolder program = findProgramFolder(binaryDir);
    const QString data = dataHome(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    return {program.path, petsFolder(program, QFileInfo(program.path).isWritable(), data)};
}

void chooseQtPlatform() {
    const QByteArray platform =
        qtPlatformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

namespace {
// Sets one of Qt's environment variables unless the user has set it.
void defaultTo(const char* name, const QByteArray& value) {
    if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}
}  // namespace

void interpretRegularExpressions() {
    defaultTo("QT_ENABLE_REGEXP_JIT", "0");
}

void sendPixelsWithoutSharedMemory() {
    defaultTo("QT_XCB_NO_MITSHM", "1");
}

}  // namespace nb
