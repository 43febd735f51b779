/*
 * Runs the header command through the command dispatcher on a small well in a temporary folder
 * whose header and extension are preset with a few values. One test checks the layout of the JSON,
 * one checks that --set applies every pair or none, and one checks a folder that holds no well.
 * After each refused run, the header and extension bytes must equal those from before it.
 */
#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include "header/cli/HeaderCommand.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

class HeaderCommand : public ::testing::Test {
  protected:
    // Both files are rewritten so that every test starts from known values: a company, one core's
    // Cut, one personnel name and the first comment.
    void SetUp() override {
        paths = testing::writeSmallWell(dir.path() / "W");
        WellHeader h = testing::readHeader(paths.header);
        h.Company.set("Acme");
        h.Cores[1].Cut.set("9");
        h.Personnel[2].Name.set("J. Smith");
        HeaderExtension x;
        x.Comments[0].set("first");
        ASSERT_TRUE(fileio::writeWhole(paths.header, h.encode()));
        ASSERT_TRUE(fileio::writeWhole(extensionPath(paths.header), x.encode()));
    }
    int run(std::vector<std::string> args) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The well folder is put first, where the command reads it as positional 0.
        args.insert(args.begin(), (dir.path() / "W").string());
        int rc = runZelcliCommand("header", runHeaderCommand, dir.path(), args);
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return rc;
    }
    // Header bytes followed by extension bytes, so that one comparison covers both files.
    Bytes files() {
        Bytes h, x;
        EXPECT_TRUE(fileio::readWhole(paths.header, h));
        EXPECT_TRUE(fileio::readWhole(extensionPath(paths.header), x));
        h.insert(h.end(), x.begin(), x.end());
        return h;
    }
    testing::TempDir dir;
    WellPaths paths;
    std::string out, err;
};

TEST_F(HeaderCommand, PrintsEveryFieldAsJson) {
    ASSERT_EQ(run({}), 0) << err;
    // The fragments check the layout: top members on lines of their own, each record on one line,
    // leaf arrays inline.
    for (const char* part : {"\"header\": {", "\"Company\": \"Acme\",", "\"TopDepth\": 1000,",
                             "\"DisplayScale\": 240,", "\"Units\": \"meter\",",
                             "{\"CoreType\": \"\", \"Formation\": \"\", \"From\": \"\", "
                             "\"To\": \"\", \"Cut\": \"9\", \"Recovered\": \"\"}",
                             "{\"Name\": \"J. Smith\", \"FromDate\": \"\", \"ToDate\": \"\", \"Flag\": 0}",
                             "\"DlsLocation\": [\"\", \"\", \"\", \"\", \"\", \"\", \"\"],",
                             "\"extension\": {", "\"Comments\": [\"first\", \"\", \"\"]"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
}

TEST_F(HeaderCommand, SetsFieldsAllOrNone) {
    // Pairs after a second --set count as well. The UTF-8 company is stored in its one-byte ANSI
    // form and printed back as UTF-8.
    ASSERT_EQ(run({"--set", "Company=Caf\xC3\xA9 Oil", "Cores[0].Formation=Cardium", "--set",
                   "AfeNumber=AFE-1", "SpudDate=01/02/2024  03:04 hrs", "OneGeologist=-1"}),
              0)
        << err;
    WellHeader h = testing::readHeader(paths.header);
    EXPECT_EQ(h.Company.str(), "Caf\xE9 Oil");
    EXPECT_EQ(h.Cores[0].Formation.str(), "Cardium");
    EXPECT_EQ(h.SpudDate.str(), "01/02/2024  03:04 hrs");
    EXPECT_EQ(h.OneGeologist, -1);
    Bytes x;
    ASSERT_TRUE(fileio::readWhole(extensionPath(paths.header), x));
    EXPECT_EQ(HeaderExtension::decode(x).AfeNumber.str(), "AFE-1");
    EXPECT_NE(out.find("\"Company\": \"Caf\xC3\xA9 Oil\""), std::string::npos) << out;

    const Bytes before = files();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Several cases put an acceptable pair before the bad one, so a refusal must also discard the
    // pairs already applied.
    const Case refused[] = {
        {{"--set", "Company=ok", "WellName=" + std::string(41, 'x')},
         "WellName takes at most 40 characters; 41 were given"},
        {{"--set", "Company=ok", "Nothing=1"}, "unknown field Nothing"},
        {{"--set", "TopDepth=900"}, "TopDepth cannot be set"},
        {{"--set", "Units=feet"}, "Units cannot be set"},
        {{"--set", "SpudDate=31/02/2024  03:04 hrs"}, "SpudDate is not a date: the day must be 1 to 29"},
        {{"--set", "SpudDate=1/2/2024"}, "SpudDate is not a date"},
        {{"--set", "ServiceDates[0]=5/3/2024"}, "ServiceDates[0] is not a date"},
        {{"--set", "OneGeologist=yes"}, "OneGeologist takes a whole number"},
        {{"--set"}, "--set needs FIELD=VALUE"},
        {{"Company=x"}, "unexpected argument 'Company=x'"},
    };
    for (const auto& c : refused) {
        EXPECT_NE(run(c.args), 0) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Byte equality proves that nothing was written, not even for the pairs that were valid.
        EXPECT_EQ(files(), before) << c.message;
    }
    // A service date typed with blanks in its stored form is kept as given, and an empty value
    // clears the company.
    EXPECT_EQ(run({"--set", "ServiceDates[0]= 5/ 3/2024", "Company="}), 0) << err;
    h = testing::readHeader(paths.header);
    EXPECT_EQ(h.ServiceDates[0].str(), "5/ 3/2024");
    EXPECT_EQ(h.Company.str(), "");
}

// A folder that does not exist must fail with the command's error prefix on stderr.
TEST_F(HeaderCommand, RefusesAFolderThatIsNoWell) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(runZelcliCommand("header", runHeaderCommand, dir.path(), {(dir.path() / "none").string()}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("zelcli header: "), std::string::npos);
}

} // namespace
} // namespace zel
