/*
 * Runs the render command through the zelcli dispatcher against a demo well written into a
 * temporary directory. The first test checks the size and some of the contents of the PNG it
 * produces. The second feeds a table of bad argument lists, each of which must fail, print its own
 * error line on stderr and leave no picture behind. Both tests need writeDemoWell to succeed
 * before the command runs.
 */
#include "view/render/cli/RenderCommand.h"

#include <QImage>
#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include "demo/DemoWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(RenderCommand, PaintsTheDemoWellIntoAPng) {
    zel::testing::TempDir dir;
    const auto well = dir.path() / "DEMO";
    ASSERT_TRUE(writeDemoWell(well, {200, 4}));
    const auto out = dir.path() / "log.png";
    // A zero exit status is success. The arguments scroll the picture to 20 and ask for a width of
    // 500.
    ASSERT_EQ(runZelcliCommand("render", runRenderCommand, ZEL_PROGRAM_DIR,
                               {well.string(), "--scroll", "20", "--out", out.string(), "--width", "500"}),
              0);
    QImage img(QString::fromStdString(out.string()));
    ASSERT_FALSE(img.isNull());
    // The width is snapped to whole 15-pixel steps plus 7, so the requested 500 is not kept
    // exactly: 33 × 15 + 7 = 502.
    EXPECT_EQ(img.width(), 15 * 33 + 7); // 33 steps fit a 500-pixel picture
    // The height does not follow --width; it stays 661 here.
    EXPECT_EQ(img.height(), 661);
    int dark = 0;
    // This samples one column, x = 200, over y 180 to 479, and counts pixels whose grey level is
    // below 60.
    for (int y = 180; y < 480; ++y)
        if (qGray(img.pixel(200, y)) < 60)
            ++dark;
    EXPECT_GT(dark, 0); // the lithology track is not empty
}

// Each row is refused for its own reason, an error line names it, and no picture is written. The
// option rows name a well that would otherwise render.
TEST(RenderCommand, RefusesBadArguments) {
    zel::testing::TempDir dir;
    const std::string home = ZEL_PROGRAM_DIR;
    const std::string well = (dir.path() / "DEMO").string();
    // This is a real well, so each option row fails only because of the option it gets wrong.
    ASSERT_TRUE(writeDemoWell(well, {100, 4}));
    const std::string notAWell = (dir.path() / "empty").string();
    // The directory exists but holds no header file, so the command reports that there is no well
    // at that path.
    std::filesystem::create_directories(notAWell);
    const std::string out = (dir.path() / "x.png").string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "zelcli render: missing WELLDIR"},
        {{notAWell, "--out", out},
         "zelcli render: no well at " + notAWell + " (expects " + notAWell + "/empty.hdr)"},
        {{well}, "zelcli render: missing --out FILE.png"},
        {{well, "--out", out, "--scroll", "-3"}, "zelcli render: --scroll: -3 is outside 0\u201310000000"},
        {{well, "--out", out, "--scroll", "3x"}, "zelcli render: --scroll: '3x' is not a whole number"},
        {{well, "--out", out, "--width", "59"}, "zelcli render: --width: 59 is outside 60\u201320000"},
        {{well, "--out", out, "--colour", "red"}, "zelcli render: unknown option --colour"},
        {{well, "--out"}, "zelcli render: --out: needs FILE.png"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        // The expected message is streamed as context, so a failing row names itself.
        EXPECT_NE(runZelcliCommand("render", runRenderCommand, home, c.args), 0) << c.message;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // Several rows pass --out with this path, and none of them may create it.
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace zel
