// vellamor-service's command line and the targets it routes.

#include "service/ServiceOptions.h"
#include "service/PagePath.h"
#include "service/VellamorService.h"

#include <gtest/gtest.h>

using namespace stoupe::service;

// Each option appears once, some as separate "--name value" words and some as "--name=value", so
// both spellings are covered in one parse. Port 0 and credits 0 are accepted here, unlike
// max-heads 0 in the refusal test.
TEST(ServiceOptions, ReadsEveryOptionInBothForms) {
    ServiceOptions options;
    std::string error;
    ASSERT_TRUE(ParseServiceOptions({"--address", "0.0.0.0", "--port=0", "--database", "a.db",
                                     "--max-heads", "5", "--credits=0", "--certificate", "c.pem",
                                     "--key=k.pem", "--tls-port", "0"},
                                    options, error))
        << error;
    EXPECT_EQ(options.address, "0.0.0.0");
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.database, "a.db");
    EXPECT_EQ(options.settings.maxHeads, 5);
    EXPECT_EQ(options.settings.startingCredits, 0);
    // secure() is true here because certificate and key are both given, while the defaults below,
    // with neither, report false.
    EXPECT_TRUE(options.secure());
    EXPECT_EQ(options.certificate, "c.pem");
    EXPECT_EQ(options.key, "k.pem");
    EXPECT_EQ(options.tlsPort, 0);

    // An empty argument list must succeed and leave the built-in defaults asserted below.
    ServiceOptions defaults;
    ASSERT_TRUE(ParseServiceOptions({}, defaults, error));
    EXPECT_EQ(defaults.address, "127.0.0.1");
    EXPECT_EQ(defaults.port, 8642);
    EXPECT_EQ(defaults.database, ":memory:");
    EXPECT_EQ(defaults.settings.maxHeads, 3);
    EXPECT_FALSE(defaults.secure());
}

TEST(ServiceOptions, RefusesBadArguments) {
    // Each vector must fail on its own. They cover a port out of range, a non-numeric port, a
    // missing value, zero heads, negative credits, an unknown option, an empty value after "=", a
    // bare word, and a certificate or key given without its partner.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "65536"},        {"--port", "8x"},   {"--port"},           {"--max-heads", "0"},
        {"--credits", "-1"},        {"--verbose"},      {"--address="},       {"stray"},
        {"--certificate", "c.pem"}, {"--key", "k.pem"}, {"--tls-port", "-1"},
    };
    for (const auto& args : bad) {
        ServiceOptions options;
        std::string error;
        EXPECT_FALSE(ParseServiceOptions(args, options, error)) << args[0];
        // Every refusal must also leave a message in error.
        EXPECT_FALSE(error.empty());
    }
}

// PagePath keeps only the path for a lowercase or uppercase scheme alike, and an authority with no
// path becomes "/". TargetQuery returns the text after "?" undecoded, or empty when there is none.
TEST(ServicePagePath, DropsSchemeAuthorityAndQuery) {
    EXPECT_EQ(PagePath("/Upload/CheckPassword.asp"), "/Upload/CheckPassword.asp");
    EXPECT_EQ(PagePath("http://127.0.0.1:8642/Upload/UploadZAV.asp"), "/Upload/UploadZAV.asp");
    EXPECT_EQ(PagePath("HTTP://host/start/_mem/forgotpass.asp?flash=ok&cn=a%40b"),
              "/start/_mem/forgotpass.asp");
    EXPECT_EQ(PagePath("http://host"), "/");
    EXPECT_EQ(TargetQuery("/a.asp?x=1&y"), "x=1&y");
    EXPECT_EQ(TargetQuery("/a.asp"), "");
}

TEST(ServicePagePath, QueryTextDecodesPercentAndFormPlus) {
    // Malformed escapes such as "%zz" and the truncated "%4" stay as written, and a pair with no
    // "=" maps to an empty value. "+" stays a plus unless the second argument is true.
    const auto query = ParseQueryText("cn=a%40b.c&x=1+2&bad=%zz%4&=v&novalue", false);
    EXPECT_EQ(query.at("cn"), "a@b.c");
    EXPECT_EQ(query.at("x"), "1+2");
    EXPECT_EQ(query.at("bad"), "%zz%4");
    EXPECT_EQ(query.at(""), "v");
    EXPECT_EQ(query.at("novalue"), "");
    EXPECT_EQ(ParseQueryText("x=1+2", true).at("x"), "1 2");
    // The third argument caps the pairs kept: three are given and two remain.
    EXPECT_EQ(ParseQueryText("a=1&b=2&c=3", false, 2).size(), 2u);
}
