// The installation's settings in the program directory's settings file "zel.ini", through
// QSettings (Qt Core only, so zelcli uses it too). The file is created readable and writable by
// its owner only (0600) before anything is written to it, and kept so after every write, as it
// holds the archive password in the clear.
#pragma once

#include <filesystem>
#include <initializer_list>

#include "platform/Settings.h"

namespace zel {

class SettingsFile final : public InstallationSettings {
  public:
    static constexpr const char* kFileName = "zel.ini";

    explicit SettingsFile(std::filesystem::path programDir);

    const std::filesystem::path& path() const { return path_; }

    std::string viewerPassword() const override;
    std::optional<std::string> archivePassword() const override;
    Status setArchivePassword(const std::string& password) override;
    bool traditionalEncryption() const override;
    Status setTraditionalEncryption(bool on) override;
    std::optional<std::string> officeServer() const override;
    std::optional<std::string> officePassword() const override;
    Status setOfficeServer(const std::string& url, const std::string& password) override;
    std::optional<std::string> installationId() const override;
    Status setInstallationId(const std::string& id) override;
    std::optional<std::string> liveFeedSetup() const override;
    Status setLiveFeedSetup(const std::string& text) override;

  private:
    struct Value {
        const char* key;
        const std::string* text = nullptr;
        const bool* flag = nullptr;
    };
    Status write(std::initializer_list<Value> values);
    std::optional<std::string> text(const char* key) const;

    std::filesystem::path path_;
};

} // namespace zel
