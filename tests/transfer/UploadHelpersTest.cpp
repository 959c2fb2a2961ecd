// The account form's field checks.

#include "transfer/UploadHelpers.h"
#include "transfer/AliasesModel.h"
#include "transfer/ServerName.h"

#include <gtest/gtest.h>

using namespace stoupe;

TEST(UploadHelpers, IsEmail) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b.cd", true},  {"abc@d.ef", true}, {"abcd@e.f", false}, // "@" too late
        {"a@.bcd", false}, {"a@b", false},     {"a@bc.d", true},
        {"ab.c@d", false}, {"@ab.cd", true},   {"abcdef", false},
        {"a@b.c", false},  {"a@bcdef", false}, {"a.b@cd.ef", true},
    };
    // SCOPED_TRACE adds the current text to any failure message, so a failing row can be told
    // apart inside the single loop.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsEmail(QString::fromLatin1(text)), expected);
    }
}

// The second argument of IsAllowedText decides whether an inner blank is accepted. A leading blank
// is refused even when blanks are allowed, and an empty text passes.
TEST(UploadHelpers, CharacterRules) {
    EXPECT_TRUE(IsAllowedText("", false));
    EXPECT_FALSE(IsAllowedText("a b", false));
    EXPECT_TRUE(IsAllowedText("a b", true));
    EXPECT_FALSE(IsAllowedText(" ab", true));
    // Each listed character, tab included, is appended to "a" and must make the text refused. The
    // streamed character names the one that failed.
    for (const char c : std::string("\\/:*?\"<>|\t"))
        EXPECT_FALSE(IsAllowedText(QStringLiteral("a") + QChar(c), true)) << c;
    EXPECT_TRUE(IsAllowedAlias("Ab_1-x"));
    // Sixteen characters pass and seventeen fail, so the alias limit is inclusive. A blank or é
    // makes an alias fail, while "_" and "-" are accepted.
    EXPECT_TRUE(IsAllowedAlias(QString(16, u'a')));
    EXPECT_FALSE(IsAllowedAlias(QString(17, u'a')));
    EXPECT_FALSE(IsAllowedAlias("a b"));
    EXPECT_FALSE(IsAllowedAlias(QString::fromUtf8("caf\u00e9")));
    EXPECT_TRUE(IsAlphanumeric("Abc123"));
    // An empty text is not alphanumeric, so IsAlphanumeric also works as a non-empty check.
    EXPECT_FALSE(IsAlphanumeric(""));
    EXPECT_FALSE(IsAlphanumeric("ab%"));
    // IsAnsiText accepts some characters beyond ASCII (é, €, Š) but refuses others, such as ą and
    // an emoji outside the 16-bit range.
    EXPECT_TRUE(IsAnsiText(QString::fromUtf8("\u00e9\u20ac\u0160")));
    EXPECT_FALSE(IsAnsiText(QString::fromUtf8("\u0105")));
    EXPECT_FALSE(IsAnsiText(QString::fromUtf8("\U0001F600")));
}

TEST(UploadHelpers, AliasesAndConfirmation) {
    const QStringList list{"One", "two", "Three"};
    // IsNewAlias compares without regard to case, so "TWO" matches "two". The last argument is an
    // index that is passed over, so entry 1 may keep its own name, and -1 passes over none.
    EXPECT_FALSE(IsNewAlias("TWO", list, 3, -1));
    EXPECT_TRUE(IsNewAlias("TWO", list, 3, 1));
    // With a count of 2, only "One" and "two" are searched, so "three" counts as new.
    EXPECT_TRUE(IsNewAlias("three", list, 2, -1)) << "only the first count entries";
    EXPECT_FALSE(IsNewAlias("", list, 3, -1));
    // ConfirmationProblem gives 5 for an empty confirmation, 3 for a mismatch, and 0 when the
    // texts match after surrounding blanks are dropped. It gives 4 when the first argument is
    // false, here even though the confirmation is empty.
    EXPECT_EQ(ConfirmationProblem(true, "a@b.cd", ""), 5);
    EXPECT_EQ(ConfirmationProblem(true, "a@b.cd", " a@b.cd "), 0);
    EXPECT_EQ(ConfirmationProblem(true, "a@b.cd", "a@b.ce"), 3);
    EXPECT_EQ(ConfirmationProblem(false, "a@b.cd", ""), 4);
    // An address containing ą is refused even when both copies match and the last text is empty.
    EXPECT_FALSE(IsAccountValid(false, "a@b.cd", "pass word", ""));
    EXPECT_TRUE(IsAccountValid(true, "a@b.cd", "a@b.cd", ""));
    EXPECT_FALSE(IsAccountValid(true, "a@b.cd", "a@b.cd", "nope"));
    EXPECT_FALSE(IsAccountValid(true, QString::fromUtf8("\u0105@b.cd"),
                                QString::fromUtf8("\u0105@b.cd"), ""));

    // FilterAlias falls back to lastGood when the new text is refused ("ab c" gives "ab"). When
    // the text passes, it becomes lastGood, which is updated through the reference.
    QString lastGood = "ab";
    EXPECT_EQ(FilterAlias("ab c", lastGood).text, "ab");
    EXPECT_EQ(FilterAlias("abc", lastGood).text, "abc");
    EXPECT_EQ(lastGood, "abc");
    // An empty text is not refused by FilterText, and it likewise replaces lastGood.
    EXPECT_FALSE(FilterText("", lastGood, false).refused);
    EXPECT_EQ(lastGood, "");
}

// ShowAliases fills the model's kRows rows and returns whether the aliases did not all fit. The
// test counts the visible rows of each kind.
TEST(AliasesList, RowsByAccount) {
    struct Case {
        const char* name;
        QStringList aliases;
        bool needDelete;
        int texts, options;                   // visible rows of each kind
        bool heading, deleteHeading, tooMany; // the delete heading lies over the other
    };
    // The rows show that with needDelete false the aliases appear as text rows, and with true as
    // option rows. Four aliases show only three rows and report too many, and no aliases show no
    // heading at all.
    const Case cases[] = {
        {"two of five", {"a", "b"}, false, 2, 0, true, false, false},
        {"three of three", {"a", "b", "c"}, true, 0, 3, true, true, false},
        {"four", {"a", "b", "c", "d"}, false, 3, 0, true, false, true},
        {"none", {}, false, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AliasesModel m;
        m.MyVisible(true);
        EXPECT_EQ(m.ShowAliases(c.needDelete, c.aliases, int(c.aliases.size())), c.tooMany);
        int texts = 0, options = 0;
        for (int n = 0; n < AliasesModel::kRows; ++n) {
            texts += m.row(n).textVisible;
            options += m.row(n).optionVisible;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(m.headingVisible(), c.heading);
        EXPECT_EQ(m.deleteHeadingVisible(), c.deleteHeading);
        // Filling the rows never leaves a choice made, so DeleteAliasNumber gives -1.
        EXPECT_EQ(m.DeleteAliasNumber(), -1);
    }
}

TEST(AliasesList, ChoiceAndVisibility) {
    AliasesModel m;
    m.ShowAliases(true, {"a", "b", "c"}, 3);
    // Rows filled before MyVisible(true) stay hidden, and making the model visible reveals them
    // without refilling.
    EXPECT_FALSE(m.row(0).optionVisible) << "hidden until the list is shown";
    m.MyVisible(true);
    EXPECT_TRUE(m.row(2).optionVisible);
    // Choose accepts an option row, and DeleteAliasNumber then reports that index.
    EXPECT_TRUE(m.Choose(2));
    EXPECT_EQ(m.DeleteAliasNumber(), 2);
    EXPECT_EQ(m.row(2).caption, "c");
    // Refilled as a choice: nothing is chosen again.
    m.ShowAliases(true, {"a", "b", "c"}, 3);
    EXPECT_EQ(m.DeleteAliasNumber(), -1);
    // As a plain list the options are disabled and cannot be chosen.
    m.ShowAliases(false, {"a"}, 1);
    EXPECT_FALSE(m.Choose(0));
    EXPECT_EQ(m.DeleteAliasNumber(), -1);
    // Hiding the model hides its rows and its heading too.
    m.MyVisible(false);
    EXPECT_FALSE(m.row(0).textVisible);
    EXPECT_FALSE(m.headingVisible());
}

// The environment value is used when it parses, otherwise the setting, otherwise kProductionServer
// over https on 443. A bare host:port means http. An http or https scheme, in any case and with a
// trailing slash dropped, sets security and the default port (80 or 443). An unknown scheme, a
// port above 65535, a blank, user info or an empty host makes that source be passed over.
TEST(ServerName, SchemeAndNameFromTheEnvironmentThenTheSettingThenProduction) {
    struct Row {
        QString environment, setting;
        bool secure;
        QString nameAndPort;
        quint16 port;
        QString site;
    } rows[] = {
        {"127.0.0.1:8642", "other.example", false, "127.0.0.1:8642", 8642, "http://127.0.0.1:8642"},
        {"", "other.example:81", false, "other.example:81", 81, "http://other.example:81"},
        {"", "", true, kProductionServer, 443, "https://upload.vellamor.com"},
        {"bad host", "x.example:99999", true, kProductionServer, 443,
         "https://upload.vellamor.com"},
        {"https://a.example", "", true, "a.example", 443, "https://a.example"},
        {"HTTPS://a.example:8443/", "", true, "a.example:8443", 8443, "https://a.example:8443"},
        {"http://a.example", "https://b.example", false, "a.example", 80, "http://a.example"},
        {"ftp://a.example", "https://b.example", true, "b.example", 443, "https://b.example"},
        {"https://", "https://ann@a.example", true, kProductionServer, 443,
         "https://upload.vellamor.com"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.environment + " | " + row.setting).toStdString());
        const ServerAddress address = ChooseServer(row.environment, row.setting);
        EXPECT_EQ(address.secure, row.secure);
        EXPECT_EQ(address.nameAndPort, row.nameAndPort);
        EXPECT_EQ(address.port(), row.port);
        EXPECT_EQ(address.site(), row.site);
    }
}
