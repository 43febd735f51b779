// The installation's id and the office password: made or asked once, kept in the settings, and
// used only for the server they belong to.
#include <gtest/gtest.h>

#include "office/Installation.h"
#include "office/OfficeConnector.h"
#include "office/OfficeLogin.h"
#include "office/tests/MemOfficeConnector.h"
#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"

namespace zel::office {
namespace {

// The first call makes a 32-digit lowercase hex id and writes it once; the second call reads it
// back without writing. Separate settings get a different id.
TEST(Installation, TheIdIsMadeOnceAndKept) {
    MemSettings settings;
    std::string first, second;
    ASSERT_TRUE(installationId(settings, first).ok());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    ASSERT_TRUE(installationId(settings, second).ok());
    EXPECT_EQ(second, first);
    EXPECT_EQ(settings.writes, 1);

    MemSettings other;
    std::string third;
    ASSERT_TRUE(installationId(other, third).ok());
    EXPECT_NE(third, first);
}

TEST(OfficeLogin, TheKeptPasswordServesOnlyTheKeptServerAndAnAskedOneIsKeptAfterItWorked) {
    MemSettings settings;
    zel::testing::ScriptedGateway gateway;
    OfficeAddress office, other;
    // The two addresses share a user and a database and differ only in host and port, so a kept
    // password must be bound to the whole server address.
    ASSERT_TRUE(parseOfficeUrl("mariadb://rig7@office.example:3307/zel", office).ok());
    ASSERT_TRUE(parseOfficeUrl("mariadb://rig7@elsewhere/zel", other).ok());

    // Nothing kept: the password is asked for, and kept once the server took it.
    gateway.inputs.push_back(std::string("pa ss'\"word"));
    // The password holds a space and both quote kinds, to check that it is returned and kept
    // verbatim.
    OfficeLogin login = officeLogin(settings, gateway, office);
    EXPECT_TRUE(login.asked);
    EXPECT_EQ(login.password, "pa ss'\"word");
    ASSERT_TRUE(keepOfficeLogin(settings, office, login).ok());
    EXPECT_EQ(settings.officeServer(), office.url());
    EXPECT_EQ(settings.officePassword(), "pa ss'\"word");

    // The same server again: no question.
    const std::size_t asked = gateway.shown.size();
    login = officeLogin(settings, gateway, office);
    EXPECT_FALSE(login.asked);
    EXPECT_EQ(login.password, "pa ss'\"word");
    EXPECT_EQ(gateway.shown.size(), asked);
    const int writes = settings.writes;
    // Keeping a login that is already kept writes nothing to the settings.
    ASSERT_TRUE(keepOfficeLogin(settings, office, login).ok());
    EXPECT_EQ(settings.writes, writes);

    // Another server never gets the kept password; a cancelled box gives an empty one.
    gateway.inputs.push_back(std::nullopt);
    login = officeLogin(settings, gateway, other);
    EXPECT_TRUE(login.asked);
    EXPECT_EQ(login.password, "");
    // The question shown for the other server names its user, host and database.
    EXPECT_NE(gateway.shown.back().text.find("rig7@elsewhere/zel"), std::string::npos)
        << gateway.shown.back().text;
}

TEST(OfficeLogin, WithoutAGivenAddressTheKeptServerIsUsed) {
    MemSettings settings;
    OfficeAddress a;
    // With no address given and none kept, the result is an invalid argument that mentions "keeps
    // none". A given address takes precedence over the kept one.
    Status s = officeAddress("", settings, a);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("keeps none"), std::string::npos);
    settings.office = "mariadb://rig7@office/zel";
    ASSERT_TRUE(officeAddress("", settings, a).ok());
    EXPECT_EQ(a.host, "office");
    ASSERT_TRUE(officeAddress("mariadb://x@y/z", settings, a).ok());
    EXPECT_EQ(a.host, "y");
}

TEST(OfficeLogin, TheKeptPasswordServesTheKeptServerWhetherOrNotTlsIsRequired) {
    MemSettings settings;
    settings.office = "mariadb://rig7@office/zel?tls=required";
    settings.officePass = "s3cret";
    zel::testing::ScriptedGateway gateway; // no input scripted: asking would throw
    OfficeAddress a;
    ASSERT_TRUE(parseOfficeUrl("mariadb://rig7@office/zel", a).ok());
    // The kept URL carries ?tls=required and the asked address does not, yet the kept password is
    // still returned without a question, so the match ignores that option. The kept address still
    // parses with requireTls set.
    EXPECT_EQ(officeLogin(settings, gateway, a).password, "s3cret");
    EXPECT_TRUE(gateway.shown.empty());
    OfficeAddress kept;
    ASSERT_TRUE(officeAddress("", settings, kept).ok());
    EXPECT_TRUE(kept.requireTls);
}

TEST(ConnectToOffice, AnAskedPasswordIsKeptOnlyAfterTheServerTookItAndCancellingTriesNothing) {
    MemSettings settings;
    zel::testing::ScriptedGateway gateway;
    testing::MemOfficeConnector server;
    std::unique_ptr<OfficeStore> store;
    Status s = connectToOffice(settings, gateway, server, store);
    // With no office server kept, connectToOffice fails with kNoOfficeServer.
    EXPECT_NE(s.message().find(kNoOfficeServer), std::string::npos) << s.message();

    settings.office = "mariadb://rig7@office/zel";
    // Three scripted answers serve three calls in turn: a cancel, a wrong password, then the right
    // one.
    gateway.inputs = {std::nullopt, std::string("wrong"), std::string("s3cret")};
    s = connectToOffice(settings, gateway, server, store);
    EXPECT_NE(s.message().find("no password was given"), std::string::npos) << s.message();
    EXPECT_TRUE(server.attempts.empty());
    // The wrong password is refused by the server and is not kept.
    EXPECT_FALSE(connectToOffice(settings, gateway, server, store).ok());
    EXPECT_FALSE(settings.officePass);
    ASSERT_TRUE(connectToOffice(settings, gateway, server, store).ok());
    EXPECT_NE(store, nullptr);
    EXPECT_EQ(settings.officePass, "s3cret");
    // Kept now: no more password boxes.
    ASSERT_TRUE(connectToOffice(settings, gateway, server, store).ok());
    // Three calls reached the server: the wrong password, the right one, and the kept one. The
    // cancelled call reached none.
    EXPECT_EQ(server.attempts.size(), 3u);
    EXPECT_TRUE(gateway.inputs.empty());
}

} // namespace
} // namespace zel::office
