// Installation settings held in memory, for tests.
#pragma once

#include "platform/Settings.h"

namespace zel {

class MemSettings final : public InstallationSettings {
  public:
    std::string viewer = kDefaultViewerPassword;
    std::optional<std::string> archive;
    bool traditional = false;
    int writes = 0; // setters called

    std::string viewerPassword() const override { return viewer; }
    std::optional<std::string> archivePassword() const override { return archive; }
    Status setArchivePassword(const std::string& password) override {
        ++writes;
        archive = password.empty() ? std::nullopt : std::optional<std::string>(password);
        return Status::success();
    }
    bool traditionalEncryption() const override { return traditional; }
    Status setTraditionalEncryption(bool on) override {
        ++writes;
        traditional = on;
        return Status::success();
    }
};

} // namespace zel
