// zelcli end to end: demo then info.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "wellstore/tests/WellFixture.h"

namespace {

struct CliRun {
    int status;
    std::string out;
};

CliRun run(const std::string& args) {
    std::string cmd = std::string(ZELCLI_PATH) + " " + args + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0)
        out.append(buf.data(), n);
    int status = pclose(pipe.release());
    return {WEXITSTATUS(status), out};
}

TEST(Cli, DemoWellThenInfo) {
    zel::testing::TempDir dir;
    auto well = (dir.path() / "DEMO").string();
    ASSERT_EQ(run("demo " + well).status, 0);
    CliRun info = run("info " + well);
    ASSERT_EQ(info.status, 0) << info.out;
    EXPECT_NE(info.out.find("\"Company\": \"Prairie Ridge Energy Ltd.\""), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"topDepth\": 1000"), std::string::npos);
    EXPECT_NE(info.out.find("\"bottomDepth\": 4998"), std::string::npos);
    EXPECT_NE(info.out.find("\"steps\": 2000"), std::string::npos);
    EXPECT_NE(info.out.find("\"records\": 2000"), std::string::npos);
    EXPECT_NE(info.out.find("\"extension\": \".TVD\""), std::string::npos);
    EXPECT_NE(info.out.find("\"range\": \"1990-1890\""), std::string::npos);
}

TEST(Cli, ErrorsGoToStandardErrorWithNonZeroStatus) {
    CliRun missing = run("info /nonexistent/zel/WELL");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.out.find("Create a blank new file first"), std::string::npos) << missing.out;
    EXPECT_NE(run("frobnicate").status, 0);
    EXPECT_NE(run("").status, 0);
}

} // namespace
