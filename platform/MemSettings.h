// Installation settings held in memory, for tests.
#pragma once

#include "platform/Settings.h"

namespace zel {

// Fields are public so tests can set them directly; the getters return them, and each setter adds
// one to writes, so a test can count how often the settings were stored.
class MemSettings final : public InstallationSettings {
  public:
    std::string viewer = kDefaultViewerPassword;
    std::optional<std::string> archive;
    bool traditional = false;
    std::optional<std::string> office, officePass, installation, liveFeed;
    int writes = 0; // setters called

    std::string viewerPassword() const override { return viewer; }
    std::optional<std::string> archivePassword() const override { return archive; }
    Status setArchivePassword(const std::string& password) override {
        ++writes;
        // An empty password removes the setting, so archivePassword then returns nothing.
        archive = password.empty() ? std::nullopt : std::optional<std::string>(password);
        return Status::success();
    }
    bool traditionalEncryption() const override { return traditional; }
    Status setTraditionalEncryption(bool on) override {
        ++writes;
        traditional = on;
        return Status::success();
    }
    std::optional<std::string> officeServer() const override { return office; }
    std::optional<std::string> officePassword() const override { return officePass; }
    Status setOfficeServer(const std::string& url, const std::string& password) override {
        ++writes;
        // The server and its password are stored together, each as given, even when empty.
        office = url;
        officePass = password;
        return Status::success();
    }
    std::optional<std::string> installationId() const override { return installation; }
    Status setInstallationId(const std::string& id) override {
        ++writes;
        installation = id;
        return Status::success();
    }
    std::optional<std::string> liveFeedSetup() const override { return liveFeed; }
    Status setLiveFeedSetup(const std::string& text) override {
        ++writes;
        liveFeed = text;
        return Status::success();
    }
};

} // namespace zel
