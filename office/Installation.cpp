/*
 * Returns the kept installation id, or makes one from four draws of std::random_device and stores
 * it before handing it out.
 */
#include "office/Installation.h"

#include <random>

namespace zel::office {

Status installationId(InstallationSettings& settings, std::string& out) {
    if (std::optional<std::string> id = settings.installationId()) {
        out = *id;
        return Status::success();
    }
    std::random_device rd;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        const unsigned v = rd();
        for (int j = 0; j < 8; ++j)
            id += digits[(v >> (4 * j)) & 15];
    }
    // A failed store returns its error and leaves out untouched, so an id that was not kept is
    // never used.
    if (Status s = settings.setInstallationId(id); !s)
        return s;
    out = id;
    return Status::success();
}

} // namespace zel::office
