// main() of the window and dialog tests: the offscreen platform, the window program's application
// object (numbers in the C locale whatever the environment says), GoogleTest.
#include <gtest/gtest.h>

#include "platform/ui/WindowApplication.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zel::ui::WindowApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
