/*
 * Keeps the installation's settings in an ini file through QSettings. Every getter opens a fresh
 * QSettings on the file, so it reads what is on disk at that moment. Every setter goes through
 * write, which makes the file owner-only, stores the values, syncs them, and then narrows the mode
 * again. text tells an absent key from an empty value. archivePassword and installationId treat an
 * empty value as none. viewerPassword falls back to kDefaultViewerPassword.
 */
#include "platform/qt/SettingsFile.h"

#include <QSettings>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {
namespace {

// Keys are section/name; QSettings stores each under its [section] in the ini file.
constexpr const char* kViewerPassword = "Archives/ViewerPassword";
constexpr const char* kArchivePassword = "Archives/ArchivePassword";
constexpr const char* kTraditional = "Archives/TraditionalEncryption";
constexpr const char* kOfficeServer = "Office/Server";
constexpr const char* kOfficePassword = "Office/Password";
constexpr const char* kInstallationId = "Office/InstallationId";
constexpr const char* kLiveFeedSetup = "LiveFeed/Setup";

QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Creates the file empty with mode 0600 when it is missing, and narrows the mode of an existing
// one, so the password never sits in a file others can read.
Status ownerOnly(const std::filesystem::path& p) {
    // O_CREAT without O_TRUNC leaves an existing file's settings as they are; only a missing file
    // is made, empty and at 0600.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Status::ioError("Cannot write the settings file " + p.string() + ": " + std::strerror(errno));
    int r = ::fchmod(fd, 0600);
    // errno is saved before close, which may overwrite it, so the message reports the fchmod
    // failure itself.
    int err = errno;
    ::close(fd);
    if (r != 0)
        return Status::ioError("Cannot protect the settings file " + p.string() + ": " + std::strerror(err));
    return Status::success();
}

} // namespace

// The file is always programDir/zel.ini.
SettingsFile::SettingsFile(std::filesystem::path programDir) : path_(std::move(programDir) / kFileName) {}

std::string SettingsFile::viewerPassword() const {
    QSettings s(qpath(path_), QSettings::IniFormat);
    QString v = s.value(kViewerPassword).toString();
    // A missing key and an empty value both give the default viewer password.
    return v.isEmpty() ? std::string(kDefaultViewerPassword) : v.toStdString();
}

std::optional<std::string> SettingsFile::archivePassword() const {
    QSettings s(qpath(path_), QSettings::IniFormat);
    // An empty stored password counts as none, so the next backup asks for one again.
    QString v = s.value(kArchivePassword).toString();
    if (v.isEmpty())
        return std::nullopt;
    return v.toStdString();
}

bool SettingsFile::traditionalEncryption() const {
    QSettings s(qpath(path_), QSettings::IniFormat);
    // A missing key reads as false, so traditional encryption stays off until it is set.
    return s.value(kTraditional, false).toBool();
}

Status SettingsFile::setArchivePassword(const std::string& password) {
    return write({{kArchivePassword, &password}});
}

Status SettingsFile::setTraditionalEncryption(bool on) {
    // The text pointer stays null, so write stores the flag.
    return write({{kTraditional, nullptr, &on}});
}

// A value that is there, even an empty one.
std::optional<std::string> SettingsFile::text(const char* key) const {
    QSettings s(qpath(path_), QSettings::IniFormat);
    // contains is checked first so that an empty value stays distinct from an absent one, as the
    // office password needs.
    if (!s.contains(key))
        return std::nullopt;
    return s.value(key).toString().toStdString();
}

std::optional<std::string> SettingsFile::officeServer() const {
    return text(kOfficeServer);
}

std::optional<std::string> SettingsFile::officePassword() const {
    return text(kOfficePassword);
}

Status SettingsFile::setOfficeServer(const std::string& url, const std::string& password) {
    // Both values go into one write, so the address and its password land in the same sync.
    return write({{kOfficeServer, &url}, {kOfficePassword, &password}});
}

std::optional<std::string> SettingsFile::installationId() const {
    std::optional<std::string> id = text(kInstallationId);
    // Unlike text(), an empty id counts as none, so the next publish makes a new one.
    if (id && id->empty())
        return std::nullopt;
    return id;
}

Status SettingsFile::setInstallationId(const std::string& id) {
    return write({{kInstallationId, &id}});
}

std::optional<std::string> SettingsFile::liveFeedSetup() const {
    return text(kLiveFeedSetup);
}

Status SettingsFile::setLiveFeedSetup(const std::string& text) {
    return write({{kLiveFeedSetup, &text}});
}

// The values are written together, in one sync of the file.
Status SettingsFile::write(std::initializer_list<Value> values) {
    // The file is made private before QSettings writes anything, so the password is never in a
    // file with the umask's wider mode.
    if (Status s = ownerOnly(path_); !s)
        return s;
    {
        QSettings s(qpath(path_), QSettings::IniFormat);
        for (const Value& v : values) {
            // Each Value carries either a text, stored as a string, or a flag, stored as a bool.
            if (v.text)
                s.setValue(v.key, QString::fromStdString(*v.text));
            else
                s.setValue(v.key, *v.flag);
        }
        // Errors surface only at sync, so the status is checked after it rather than after each
        // setValue.
        s.sync();
        if (s.status() != QSettings::NoError)
            return Status::ioError("Cannot write the settings file " + path_.string());
    }
    // QSettings replaces the file on sync; the new one must be as private as the old.
    return ownerOnly(path_);
}

} // namespace zel
