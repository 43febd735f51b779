// The settings of the installation: what one site configures once for every well it keeps. They
// live in the program directory's settings file (readable by its owner only), never in a well.
// The program and zelcli use SettingsFile (platform/qt/SettingsFile.h, on QSettings); tests use
// MemSettings (platform/MemSettings.h).
//
//  - The viewer password protects viewer packages (".zip.zelpack"). Every installation must
//    agree on it so that a package opens anywhere; its default is kDefaultViewerPassword.
//  - The archive password protects editor backups and transmissions of this installation. It
//    has no default: the first backup asks for it (see transfer/ArchivePassword.h).
//  - Traditional encryption: off by default. When on, archives are written with the old PKWARE
//    scheme instead of AES-256, for sites whose archiver reads nothing else. It is weak.
//  - The office server: the address of the database server this installation publishes to and
//    the password of its user there (kept like the archive password, never on a command line).
//  - The live feed: how the mud-logging unit is reached (its transport, address, port or serial
//    device) and the map file, as the "Live feed" dialog last started them.
//  - The installation id: made once, at the first publish, so that the office can tell which
//    installation published a well last.
#pragma once

#include <optional>
#include <string>

#include "platform/Archive.h"
#include "platform/Status.h"

namespace zel {

inline constexpr const char* kDefaultViewerPassword = "TmwR#7$2";

class InstallationSettings {
  public:
    virtual ~InstallationSettings() = default;

    virtual std::string viewerPassword() const = 0;
    // Nothing when the installation has none yet (or an empty one).
    virtual std::optional<std::string> archivePassword() const = 0;
    virtual Status setArchivePassword(const std::string& password) = 0;
    virtual bool traditionalEncryption() const = 0;
    virtual Status setTraditionalEncryption(bool on) = 0;

    // The office server's address (a mariadb:// URL) and its password; nothing when none was kept.
    // An empty password is kept as such: the server took it.
    virtual std::optional<std::string> officeServer() const = 0;
    virtual std::optional<std::string> officePassword() const = 0;
    virtual Status setOfficeServer(const std::string& url, const std::string& password) = 0;
    // Nothing until the first publish has made one.
    virtual std::optional<std::string> installationId() const = 0;
    virtual Status setInstallationId(const std::string& id) = 0;

    // The live feed's setup as last started (a text the feed's dialog reads back); nothing when
    // none was kept.
    virtual std::optional<std::string> liveFeedSetup() const = 0;
    virtual Status setLiveFeedSetup(const std::string& text) = 0;

    // The encryption new archives are written with.
    ArchiveEncryption archiveEncryption() const {
        return traditionalEncryption() ? ArchiveEncryption::Traditional : ArchiveEncryption::Aes256;
    }
};

} // namespace zel
