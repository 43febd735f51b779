/*
 * Each chooser opens Qt's static file dialog over the parent window, with the caption, start
 * folder and filter converted to QString. The answer passes through result: Qt returns an empty
 * path when the user cancels, and that becomes nullopt.
 */
#include "platform/ui/QtChooser.h"

#include <QFileDialog>

namespace zel::ui {
namespace {

// An empty answer means no choice. Any other is converted to a UTF-8 std::string.
std::optional<std::string> result(const QString& s) {
    if (s.isEmpty())
        return std::nullopt;
    return s.toStdString();
}

} // namespace

std::optional<std::string> QtChooser::openFile(const std::string& caption, const std::string& startDir,
                                               const std::string& filter) {
    return result(QFileDialog::getOpenFileName(parent_, QString::fromStdString(caption),
                                               QString::fromStdString(startDir),
                                               QString::fromStdString(filter)));
}

std::optional<std::string> QtChooser::saveFile(const std::string& caption, const std::string& startDir,
                                               const std::string& filter) {
    return result(QFileDialog::getSaveFileName(parent_, QString::fromStdString(caption),
                                               QString::fromStdString(startDir),
                                               QString::fromStdString(filter)));
}

// Folder choice has no filter, so only the caption and start folder are passed.
std::optional<std::string> QtChooser::chooseFolder(const std::string& caption, const std::string& startDir) {
    return result(QFileDialog::getExistingDirectory(parent_, QString::fromStdString(caption),
                                                    QString::fromStdString(startDir)));
}

} // namespace zel::ui
