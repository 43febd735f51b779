/*
 * Checks the path helpers behind the copy-to-drive chooser. chooserPath trims surrounding spaces
 * and drops trailing separators, but keeps a root. driveOf picks the longest listed mount point
 * that holds the path.
 */
#include "transfer/CopyToDrivePath.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(CopyToDrivePath, PathIsTrimmedWithoutTrailingSeparator) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"  /mnt/usb/backup/  ", "/mnt/usb/backup"},
                 {"/", "/"},
                 {"C:\\", "C:\\"},
                 {"C:\\wells\\", "C:\\wells"},
                 {"   ", ""},
                 {"/data//", "/data"}};
    for (const auto& c : cases)
        EXPECT_EQ(chooserPath(c.in), c.out) << c.in;
}

TEST(CopyToDrivePath, DriveIsTheLongestMountPointHoldingThePath) {
    std::vector<std::string> drives = {"/", "/mnt/usb", "/mnt/usb2"};
    EXPECT_EQ(driveOf("/mnt/usb2/x", drives), "/mnt/usb2");
    EXPECT_EQ(driveOf("/mnt/usb", drives), "/mnt/usb");
    // '/mnt/usbstick' shares only text with '/mnt/usb', not a whole folder, so the path falls back
    // to '/'.
    EXPECT_EQ(driveOf("/mnt/usbstick", drives), "/");
    EXPECT_EQ(driveOf("/home/geo", drives), "/");
}

} // namespace
} // namespace zel
