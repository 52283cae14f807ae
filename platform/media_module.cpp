/*
 * Loads the media plugin on first demand and connects media player controls to it.
 */
#include "media_module.h"

#include <QDir>
#include <QPluginLoader>
#include <iostream>

#include "embedded_widgets.h"

namespace ykt::platform {

namespace {

MediaModule* load(const QString& appFolder) {
    // Qt Multimedia reads its backend once, when its first object is made.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Static, so the loader and its error text outlive this call.
    static QPluginLoader loader;
    loader.setFileName(QDir(appFolder).filePath("ykt-media.so"));
    auto* module = qobject_cast<MediaModule*>(loader.instance());
    if (!module)
        std::cerr << "ykt: sounds and videos are off: " << loader.errorString().toStdString() << '\n';
    return module;
}

}  // namespace

MediaModule* mediaModule(const QString& appFolder) {
    // Runs load() once and keeps its result, null included: a failed load is not tried again, and
    // later calls' folders are ignored.
    static MediaModule* const module = load(appFolder);
    return module;
}

void registerVideoPlayer() {
    // Registering loads nothing yet; the module is fetched when a control is made, and null is
    // returned without it.
    registerEmbeddedWidget(ControlKind::MediaPlayer,
                           [](QWidget* parent, const Control& control, const QString& appFolder) -> QWidget* {
                               MediaModule* module = mediaModule(appFolder);
                               return module ? module->makeVideoPlayer(parent, control, appFolder) : nullptr;
                           });
}

}  // namespace ykt::platform
