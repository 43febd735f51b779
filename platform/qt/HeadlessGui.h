// Painting text and pictures without a display, for the command line: Qt's GUI application on the
// offscreen platform (unless QT_QPA_PLATFORM names another).
#pragma once

#include <QGuiApplication>
#include <memory>

namespace zel {

// Drops Qt's "XDG_RUNTIME_DIR not set" warning; every other message goes where it went before.
void silenceRuntimeDirWarning();

// A GUI application for painting; nothing when an application runs already (that one serves).
// Keep it for as long as anything is painted.
std::unique_ptr<QGuiApplication> guiApplicationWithoutDisplay();

} // namespace zel
