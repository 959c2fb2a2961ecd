/*
 * Exercises Registry against a regedit-style text file kept by TempSettingsStore: reading every
 * value kind, matching key and value names without regard to case, read-only opens versus opens
 * that create keys, saving strings and reading them back through a new object, recovery from
 * damaged files, UTF-16 files, GlobalTimeout()'s fallback to 30 seconds, and proxy values derived
 * from environment variables. Each test makes its store before any Registry, and the Registry
 * objects then work on that store's file.
 */
#include "update/Registry.h"
#include "TempSettingsStore.h"
#include "update/RegFile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace stoupe;
using stoupe::test::TempSettingsStore;

namespace {

// A CRLF sample with a comment line, a hex: value continued by a trailing backslash, an escaped
// quote and backslash in a string, a default value written as @, and a second section under the
// classes root.
const QByteArray kSample = "Windows Registry Editor Version 5.00\r\n"
                           "\r\n"
                           "; settings of the wizard\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe]\r\n"
                           "\"GlobalTimeout\"=dword:0000001e\r\n"
                           "\"Name\"=\"quote \\\" and \\\\ back\"\r\n"
                           "\"Blob\"=hex:01,02,\\\r\n"
                           "  ff\r\n"
                           "\"Path\"=hex(2):25,00,41,00,25,00,00,00\r\n"
                           "\"Multi\"=hex(7):61,00,00,00,00,00\r\n"
                           "@=\"the default\"\r\n"
                           "\r\n"
                           "[HKEY_CLASSES_ROOT\\.zav\\shell\\open\\command]\r\n"
                           "@=\"stoupe \\\"%1\\\"\"\r\n";

} // namespace

TEST(Registry, ReadsEveryKindOfValue) {
    TempSettingsStore store;
    store.write(kSample);
    Registry reg;
    reg.RO(true);
    // The key is given in other letter case than the file; the lookups still succeed, and
    // UserKeyName() returns the spelling that was given.
    reg.UserKeyName("software\\vellamor ltd\\apps\\VELLAMOR STOUPE");
    EXPECT_EQ(reg.UserKeyName(), "software\\vellamor ltd\\apps\\VELLAMOR STOUPE");
    EXPECT_EQ(reg.QueryValue("globaltimeout"), RegistryValue(uint32_t(30)));
    EXPECT_EQ(reg.QueryValue("Name"), RegistryValue(QString("quote \" and \\ back")));
    // The continued hex: value joins both lines into three bytes.
    EXPECT_EQ(reg.QueryValue("Blob"), RegistryValue(QByteArray("\x01\x02\xff")));
    EXPECT_EQ(reg.QueryValue("Path"), RegistryValue(QString("%A%")));
    // A hex(7) value and an absent name both read as empty.
    EXPECT_TRUE(reg.QueryValue("Multi").isEmpty());
    EXPECT_TRUE(reg.QueryValue("Missing").isEmpty());
    // An empty name addresses the default value written as @.
    EXPECT_EQ(reg.QueryValue(""), RegistryValue(QString("the default")));

    reg.ClassKeyName(".zav\\shell\\open\\command");
    EXPECT_EQ(reg.QueryValue(""), RegistryValue(QString("stoupe \"%1\"")));
    // Opening a class key clears the user key name.
    EXPECT_EQ(reg.UserKeyName(), "");
    EXPECT_EQ(reg.ClassKeyName(), ".zav\\shell\\open\\command");
    // A key with only sub-keys exists too.
    reg.ClassKeyName(".zav");
    EXPECT_EQ(reg.ClassKeyName(), ".zav");
}

// In read-only mode the missing key stays missing, ClassKeyName() reads back empty, and
// SaveValueSz creates no file.
TEST(Registry, ReadOnlyLeavesMissingKeysMissing) {
    TempSettingsStore store;
    Registry reg;
    reg.RO(true);
    reg.ClassKeyName(".xyz");
    EXPECT_EQ(reg.ClassKeyName(), "");
    EXPECT_TRUE(reg.QueryValue("").isEmpty());
    reg.SaveValueSz("a", "b");
    EXPECT_FALSE(QFile::exists(store.path()));
}

// A writable open of a missing key creates the store with the regedit header and the key's
// section.
TEST(Registry, OpeningCreatesMissingKeys) {
    TempSettingsStore store;
    Registry reg;
    reg.ClassKeyName(".xyz");
    EXPECT_EQ(reg.ClassKeyName(), ".xyz");
    EXPECT_TRUE(reg.QueryValue("").isEmpty());
    const QByteArray text = store.read();
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("[HKEY_CLASSES_ROOT\\.xyz]\r\n")) << text.constData();

    Registry again;
    again.RO(true);
    again.ClassKeyName(".XYZ");
    EXPECT_EQ(again.ClassKeyName(), ".XYZ");
}

// Each text goes through the file, written by one Registry and read by a new one; the last text
// looks like a section header and must stay a value, not start a new key.
TEST(Registry, SavedTextsReadBackUnchanged) {
    TempSettingsStore store;
    store.write(kSample);
    const QString texts[] = {
        "",
        "plain",
        "At 11/12/2026 10:00 = HTTP/1.1 500 Error\r\n\r\n<html>\"quoted\" \\ back\\</html>",
        QStringLiteral("caf\u00e9 \u4e2d \U0001F600 \ttab"),
        "[HKEY_CURRENT_USER\\injected]",
    };
    for (const QString& text : texts) {
        Registry writer;
        writer.UserKeyName(kProgramKey);
        writer.SaveValueSz("ServerError", text);
        Registry reader;
        reader.RO(true);
        reader.UserKeyName(kProgramKey);
        EXPECT_EQ(reader.QueryValue("SERVERERROR"), RegistryValue(text)) << text.toStdString();
        // The other values survive the rewrite.
        EXPECT_EQ(reader.QueryValue("GlobalTimeout"), RegistryValue(uint32_t(30)));
        EXPECT_EQ(reader.QueryValue("Multi").isEmpty(), true);
    }
    Registry classes;
    classes.RO(true);
    classes.ClassKeyName(".zav\\shell\\open\\command");
    EXPECT_EQ(classes.QueryValue(""), RegistryValue(QString("stoupe \"%1\"")));
    // The store is replaced whole: no temporary files are left beside it,
    // only the writers' lock file.
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files),
              (QStringList{"registry.reg", "registry.reg.lock"}));
}

// Inserts an unterminated name, a dword with bad digits and bytes that are not text ahead of Name,
// and appends a section whose string lacks its closing quote; the sound values around them still
// read, and the cut value reads empty until it is saved over.
TEST(Registry, DamagedFileReadsAsFarAsItIsSound) {
    TempSettingsStore store;
    QByteArray damaged = kSample;
    damaged.insert(damaged.indexOf("\"Name\""),
                   "\"Broken=\r\n\"Bad\"=dword:xyz\r\n\x00\xff\xfe garbage\r\n");
    damaged += "[HKEY_CURRENT_USER\\Half]\r\n\"Cut\"=\"no end";
    store.write(damaged);
    Registry reg;
    reg.UserKeyName(kProgramKey);
    EXPECT_EQ(reg.QueryValue("GlobalTimeout"), RegistryValue(uint32_t(30)));
    EXPECT_EQ(reg.QueryValue("Name"), RegistryValue(QString("quote \" and \\ back")));
    EXPECT_TRUE(reg.QueryValue("Bad").isEmpty());
    reg.UserKeyName("Half");
    EXPECT_EQ(reg.UserKeyName(), "Half");
    EXPECT_TRUE(reg.QueryValue("Cut").isEmpty());
    reg.SaveValueSz("Cut", "mended");
    EXPECT_EQ(reg.QueryValue("Cut"), RegistryValue(QString("mended")));
}

// Malformed inputs go straight to ParseRegText: a lone byte-order mark, unclosed brackets, hex
// lists cut after a comma or backslash or holding out-of-range bytes, an oversized dword, and long
// runs of one character.
TEST(Registry, HostileFilesNeverCrash) {
    const QByteArray files[] = {
        QByteArray(),
        "\xff\xfe",
        QByteArray("\xff\xfe[\0H\0", 6),
        "[",
        "]\r\n[HKEY_CURRENT_USER]\r\n\"a\"=hex:",
        "[HKEY_CURRENT_USER\\a]\r\n\"v\"=hex:1,\\",
        "[HKEY_CURRENT_USER\\a]\r\n\"v\"=hex:100,zz\r\n\"w\"=dword:123456789\r\n@",
        "[HKEY_CURRENT_USER\\a]\r\n\"\\",
        QByteArray(5000, '\\'),
        QByteArray(5000, '['),
        "[HKEY_CURRENT_USER\\a \\]\r\n\"v\"=\"x\"",
    };
    for (const QByteArray& file : files) {
        // What was read is written and read again unchanged.
        const QByteArray written = SerializeRegText(ParseRegText(file));
        EXPECT_EQ(SerializeRegText(ParseRegText(written)), written) << file.constData();
    }
}

TEST(Registry, UnicodeFileAsRegeditWritesIt) {
    TempSettingsStore store;
    const QString text = "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe]\r\n"
                         "\"GlobalTimeout\"=\"20\"\r\n";
    QByteArray utf16("\xff\xfe");
    // Each QChar is copied as its two bytes in memory order after a little-endian byte-order mark.
    for (QChar c : text)
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    store.write(utf16);
    EXPECT_EQ(GlobalTimeout(), 20);
}

// From the table, 30 is the fallback for an absent value, zero, a negative or non-numeric string,
// a plain hex: value, a three-byte hex(4) and the listed large values; a dword, a numeric string
// or a four-byte hex(4) otherwise gives its own number.
TEST(Registry, GlobalTimeout) {
    const struct {
        QByteArray value;
        int seconds;
    } cases[] = {
        {"", 30},
        {"\"GlobalTimeout\"=dword:00000014\r\n", 20},
        {"\"GlobalTimeout\"=dword:00000000\r\n", 30},
        {"\"GlobalTimeout\"=\"-5\"\r\n", 30},
        {"\"GlobalTimeout\"=\"12\"\r\n", 12},
        {"\"GlobalTimeout\"=\"soon\"\r\n", 30},
        {"\"GlobalTimeout\"=dword:00010000\r\n", 30},
        {"\"GlobalTimeout\"=hex:14,00\r\n", 30},
        {"\"GlobalTimeout\"=hex(4):14,00,00,00\r\n", 20}, // a double word spelt as bytes
        {"\"GlobalTimeout\"=hex(4):14,00,00\r\n", 30},
        {"\"GlobalTimeout\"=hex(4):00,00,01,00\r\n", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.constData());
        TempSettingsStore store;
        store.write("Windows Registry Editor Version 5.00\r\n\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe]\r\n" +
                    c.value);
        EXPECT_EQ(GlobalTimeout(), c.seconds) << c.value.constData();
    }
}

// The Internet settings key is built from http_proxy and no_proxy: ProxyServer drops the scheme
// and ProxyOverride turns commas into semicolons; with both unset the key cannot be opened and
// UserKeyName() reads empty.
TEST(Registry, InternetSettingsFromTheEnvironment) {
    TempSettingsStore store;
    qputenv("http_proxy", "http://proxy.example:3128");
    qputenv("no_proxy", "localhost,.example.org");
    Registry reg;
    reg.RO(true);
    reg.UserKeyName(kInternetSettingsKey);
    EXPECT_EQ(reg.QueryValue("ProxyEnable"), RegistryValue(uint32_t(1)));
    EXPECT_EQ(reg.QueryValue("ProxyServer"), RegistryValue(QString("proxy.example:3128")));
    EXPECT_EQ(reg.QueryValue("ProxyOverride"), RegistryValue(QString("localhost;.example.org")));

    qunsetenv("http_proxy");
    qunsetenv("no_proxy");
    Registry none;
    none.RO(true);
    none.UserKeyName(kInternetSettingsKey);
    EXPECT_EQ(none.UserKeyName(), "");
}
