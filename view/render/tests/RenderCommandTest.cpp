#include "view/render/cli/RenderCommand.h"

#include <QImage>
#include <gtest/gtest.h>

#include "demo/DemoWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(RenderCommand, PaintsTheDemoWellIntoAPng) {
    zel::testing::TempDir dir;
    const auto well = dir.path() / "DEMO";
    ASSERT_TRUE(writeDemoWell(well, {200, 4}));
    const auto out = dir.path() / "log.png";
    ASSERT_EQ(runRenderCommand(ZEL_PROGRAM_DIR,
                               {well.string(), "--scroll", "20", "--out", out.string(), "--width", "500"}),
              0);
    QImage img(QString::fromStdString(out.string()));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 15 * 33 + 7); // 33 steps fit a 500-pixel picture
    EXPECT_EQ(img.height(), 661);
    int dark = 0;
    for (int y = 180; y < 480; ++y)
        if (qGray(img.pixel(200, y)) < 60)
            ++dark;
    EXPECT_GT(dark, 0); // the lithology track is not empty
}

TEST(RenderCommand, RefusesBadArguments) {
    zel::testing::TempDir dir;
    const std::string home = ZEL_PROGRAM_DIR;
    const std::string out = (dir.path() / "x.png").string();
    const std::vector<std::string> cases[] = {
        {},
        {dir.path().string(), "--out", out}, // not a well
        {dir.path().string()},               // no output file
        {dir.path().string(), "--out", out, "--scroll", "-3"},
        {dir.path().string(), "--out", out, "--colour", "red"},
    };
    for (const auto& args : cases)
        EXPECT_NE(runRenderCommand(home, args), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace zel
