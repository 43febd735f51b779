// Office server addresses: the forms the command line takes, and the ones it refuses with a
// reason.
#include <gtest/gtest.h>

#include "office/OfficeUrl.h"

namespace zel::office {
namespace {

TEST(OfficeUrl, AcceptedFormsGiveTheirPartsAndComeBackFromTheirUrl) {
    struct Case {
        const char* url;
        OfficeAddress want;
    };
    const Case cases[] = {
        {"mariadb://rig7@office.example/zel", {"rig7", "office.example", 0, "", "zel"}},
        {"mariadb://rig7@10.0.0.5:3307/zel_office", {"rig7", "10.0.0.5", 3307, "", "zel_office"}},
        {"mariadb://root@localhost/zel?socket=/run/mysqld/mysqld.sock",
         {"root", "localhost", 0, "/run/mysqld/mysqld.sock", "zel"}},
        {"mariadb://r%40g@[::1]:3306/Wells$2", {"r@g", "::1", 3306, "", "Wells$2"}},
        {"mariadb://u@localhost/db?socket=/tmp/a%20b/s", {"u", "localhost", 0, "/tmp/a b/s", "db"}},
        {"mariadb://rig7@office/zel?tls=required", {"rig7", "office", 0, "", "zel", true}},
        {"mariadb://u@localhost/db?tls=required&socket=/s", {"u", "localhost", 0, "/s", "db", true}},
    };
    for (const Case& c : cases) {
        OfficeAddress a;
        ASSERT_TRUE(parseOfficeUrl(c.url, a).ok()) << c.url;
        EXPECT_EQ(a, c.want) << c.url;
        OfficeAddress again;
        ASSERT_TRUE(parseOfficeUrl(a.url(), again).ok()) << a.url();
        EXPECT_EQ(again, a) << a.url();
    }
}

TEST(OfficeUrl, RefusalsSayWhatIsWrong) {
    struct Case {
        const char* url;
        const char* why;
    };
    const Case cases[] = {
        {"mysql://u@h/db", "does not begin with mariadb://"},
        {"mariadb://h/db", "names no user"},
        {"mariadb://u@h", "names no database"},
        {"mariadb://u@/db", "names no host"},
        {"mariadb://u@h:0/db", "port"},
        {"mariadb://u@h:70000/db", "port"},
        {"mariadb://u@h:33a/db", "port"},
        {"mariadb://u@h:/db", "empty port"},
        {"mariadb://u@h/my-db", "names a database"},
        {"mariadb://u@h/db;DROP", "names a database"},
        {"mariadb://u@h/12345", "names a database"},
        {"mariadb://u@h/db?ssl=1", "unknown setting"},
        {"mariadb://u@h/db?tls=preferred", "unknown setting"},
        {"mariadb://u@h/db?socket=", "empty or broken socket"},
        {"mariadb://u@office/db?socket=/s", "other than localhost"},
        {"mariadb://u@localhost:3306/db?socket=/s", "both a socket and a port"},
        {"mariadb://u%4@h/db", "broken %-escape"},
        {"mariadb://u@[::1/db", "closing bracket"},
    };
    for (const Case& c : cases) {
        OfficeAddress a;
        Status s = parseOfficeUrl(c.url, a);
        EXPECT_TRUE(s.isInvalidArgument()) << c.url;
        EXPECT_NE(s.message().find(c.why), std::string::npos) << c.url << ": " << s.message();
    }
}

TEST(OfficeUrl, APasswordInTheAddressIsRefusedWithoutRepeatingIt) {
    OfficeAddress a;
    Status s = parseOfficeUrl("mariadb://rig7:s3cr3t@office/zel", a);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("never given on the command line"), std::string::npos) << s.message();
    EXPECT_EQ(s.message().find("s3cr3t"), std::string::npos) << s.message();
}

TEST(OfficeUrl, DescriptionsNameUserHostPortDatabaseAndSocket) {
    EXPECT_EQ((OfficeAddress{"rig7", "office", 3307, "", "zel"}).describe(), "rig7@office:3307/zel");
    EXPECT_EQ((OfficeAddress{"rig7", "::1", 0, "", "zel"}).describe(), "rig7@[::1]/zel");
    EXPECT_EQ((OfficeAddress{"root", "localhost", 0, "/s", "zel"}).describe(),
              "root@localhost/zel (socket /s)");
}

} // namespace
} // namespace zel::office
