#include "desktop_services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

namespace ykt::platform {

void SlideShows::openSlideShow(const std::string& path) {
    QString program = QStandardPaths::findExecutable("soffice");
    if (program.isEmpty()) program = QStandardPaths::findExecutable("libreoffice");
    if (program.isEmpty())
        throw std::runtime_error("The presentation cannot be shown: LibreOffice Impress (soffice) is not installed.");
    // Without --norestore a copy that was killed before puts its recovery dialog in front of the show.
    if (!QProcess::startDetached(program, {"--norestore", "--show", QString::fromStdString(path)}))
        throw std::runtime_error("The presentation cannot be shown: " + program.toStdString() + " could not be started.");
}

void SystemBrowser::open(const std::string& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

}  // namespace ykt::platform
