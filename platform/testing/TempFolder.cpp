/*
 * mkdtemp replaces the six X's in a writable copy of the pattern and creates that folder with mode
 * 0700. A failure is thrown with strerror(errno) in the message.
 */
#include "platform/testing/TempFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace zel::testing {

std::filesystem::path makeTempFolder(const std::string& prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("Cannot make a folder like " + pattern + ": " + std::strerror(errno));
    return std::filesystem::path(name.data());
}

} // namespace zel::testing
