// The office settings form: which fields make an address, the message when they do not, and that
// the settings are kept only once the server took the login.
#include <gtest/gtest.h>

#include "office/OfficeSettingsForm.h"
#include "office/tests/MemOfficeConnector.h"
#include "platform/MemSettings.h"

namespace zel::office {
namespace {

OfficeSettingsForm formOf(std::string host, std::string port, std::string socket, std::string user,
                          std::string database, bool tls = false) {
    OfficeSettingsForm f;
    f.host = std::move(host);
    f.port = std::move(port);
    f.socket = std::move(socket);
    f.user = std::move(user);
    f.database = std::move(database);
    f.requireTls = tls;
    return f;
}

TEST(OfficeSettingsForm, FieldsMakeTheAddressTheCommandLineReads) {
    struct Case {
        OfficeSettingsForm form;
        const char* url;
    };
    const Case cases[] = {
        {formOf("office.example", "", "", "rig7", "zel_office"), "mariadb://rig7@office.example/zel_office"},
        {formOf(" 10.0.0.5 ", "3307", "", "rig7", "zel"), "mariadb://rig7@10.0.0.5:3307/zel"},
        {formOf("", "", "/run/mysqld/mysqld.sock", "root", "zel", true),
         "mariadb://root@localhost/zel?socket=/run/mysqld/mysqld.sock&tls=required"},
        {formOf("localhost", "", "/s", "root", "zel"), "mariadb://root@localhost/zel?socket=/s"},
        {formOf("::1", "3306", "", "o'brien", "zel", true),
         "mariadb://o%27brien@[::1]:3306/zel?tls=required"},
    };
    for (const Case& c : cases) {
        OfficeAddress a;
        ASSERT_TRUE(c.form.address(a).ok()) << c.url;
        EXPECT_EQ(a.url(), c.url);
        OfficeAddress parsed;
        ASSERT_TRUE(parseOfficeUrl(a.url(), parsed).ok());
        EXPECT_EQ(parsed, a);
    }
}

TEST(OfficeSettingsForm, RefusalsNameTheFieldAtFault) {
    struct Case {
        OfficeSettingsForm form;
        const char* why;
    };
    const Case cases[] = {
        {formOf("office", "", "", " ", "zel"), "user name"},
        {formOf("", "", "", "rig7", "zel"), "host name or address"},
        {formOf("office", "", "/s", "rig7", "zel"), "leave the host empty"},
        {formOf("", "3306", "/s", "rig7", "zel"), "either a port or a local socket"},
        {formOf("office", "0", "", "rig7", "zel"), "port must be a number"},
        {formOf("office", "65536", "", "rig7", "zel"), "port must be a number"},
        {formOf("office", "33o6", "", "rig7", "zel"), "port must be a number"},
        {formOf("office", "", "", "rig7", "zel-office"), "database name"},
        {formOf("office", "", "", "rig7", "2024"), "database name"},
        {formOf("off ice", "", "", "rig7", "zel"), "host name that is not one"},
    };
    for (const Case& c : cases) {
        OfficeAddress a;
        Status s = c.form.address(a);
        EXPECT_TRUE(s.isInvalidArgument()) << c.why;
        EXPECT_NE(s.message().find(c.why), std::string::npos) << c.why << ": " << s.message();
    }
}

TEST(OfficeSettingsForm, KeepsAddressAndPasswordOnlyOnceTheServerTookThem) {
    MemSettings settings;
    testing::MemOfficeConnector server;
    OfficeSettingsForm f = formOf("office", "", "", "rig7", "zel", true);
    f.password = "wrong";
    EXPECT_FALSE(f.apply(settings, server).ok());
    EXPECT_FALSE(settings.office);
    EXPECT_EQ(settings.writes, 0);

    f.password = "s3cret";
    ASSERT_TRUE(f.apply(settings, server).ok());
    EXPECT_EQ(settings.office, "mariadb://rig7@office/zel?tls=required");
    EXPECT_EQ(settings.officePass, "s3cret");

    // Read back: the fields, not the password; an empty box keeps using the kept password for the
    // same server even when only TLS changed, but not for another user.
    OfficeSettingsForm again = OfficeSettingsForm::fromSettings(settings);
    EXPECT_EQ(again.host, "office");
    EXPECT_EQ(again.user, "rig7");
    EXPECT_TRUE(again.requireTls);
    EXPECT_TRUE(again.passwordKept);
    EXPECT_TRUE(again.password.empty());
    again.requireTls = false;
    ASSERT_TRUE(again.apply(settings, server).ok());
    EXPECT_EQ(server.attempts.back().password, "s3cret");
    EXPECT_EQ(settings.office, "mariadb://rig7@office/zel");
    again.user = "rig8";
    EXPECT_FALSE(again.apply(settings, server).ok());
    EXPECT_EQ(server.attempts.back().password, "");
    EXPECT_EQ(settings.office, "mariadb://rig7@office/zel");
}

} // namespace
} // namespace zel::office
