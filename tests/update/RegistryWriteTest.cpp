// Writes to the settings store: what they change, what they keep, and the
// stores they must leave alone.
#include "TempSettingsStore.h"
#include "update/Registry.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace stoupe;
using stoupe::test::TempSettingsStore;

namespace {

// Section header of the program's user key, used to build the expected store contents.
const QByteArray kProgramSection =
    "[HKEY_CURRENT_USER\\Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe]";

// A store as an administrator leaves it after editing it by hand.
const QByteArray kHandEdited = "Windows Registry Editor Version 5.00\r\n"
                               "\r\n"
                               "; set by the administrator, 2026-11-02\r\n" +
                               kProgramSection +
                               "\r\n"
                               "\"GlobalTimeout\"=dword:0000003c\r\n"
                               "\"StoreServerError\"=dword:00000001\r\n"
                               "  ; keep the errors for the support desk\r\n"
                               "\"Broken=\r\n"
                               "\r\n"
                               "[-HKEY_CURRENT_USER\\Software\\Old Maker]\r\n"
                               "\"Stale\"=\"x\"\r\n"
                               "\r\n"
                               "[HKEY_USERS\\.DEFAULT\\Software\\Vellamor Ltd]\r\n"
                               "\"Other\"=\"root\"\r\n"
                               "\r\n"
                               "[HKEY_CLASSES_ROOT\\.zav]\r\n"
                               "@=\"Vellamor.Acquisition\"\r\n"
                               "\"Long\"=hex:01,02,\\\r\n"
                               "  03\r\n";

// A little-endian byte-order mark followed by the QString's UTF-16 code units as they lie in
// memory.
QByteArray utf16(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xff\xfe") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Saves through a fresh writable Registry, so the save reads the store as it is at that moment.
void saveServerError(const QString& text) {
    Registry reg;
    reg.UserKeyName(kProgramKey);
    reg.SaveValueSz("ServerError", text);
}

// Runs `work` in a child process and waits for it; true when it ended well.
template <typename Work> bool inChild(Work work) {
    // The child ends with _exit(0), skipping the parent's exit handlers; the parent returns true
    // only when fork worked, waitpid returned that child and it exited normally with status zero,
    // so a crash or a deadly signal counts as failure.
    const pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

// Every case compares the whole file byte for byte, so comments, indented lines, broken lines,
// deleted and foreign sections and continuation lines must stay as written. A last line ending in
// a backslash gets a ';' line after it, so the new section header is not joined onto that line.
TEST(RegistryWrite, ChangesOnlyTheLineItWrites) {
    const QByteArray replacedTimeout =
        QByteArray(kHandEdited)
            .replace("\"GlobalTimeout\"=dword:0000003c", "\"GlobalTimeout\"=\"45\"");
    const QByteArray addedAfterLastValue =
        QByteArray(kHandEdited)
            .replace(
                "\"StoreServerError\"=dword:00000001\r\n",
                "\"StoreServerError\"=dword:00000001\r\n\"ServerError\"=\"At noon = 500\"\r\n");
    // The writer follows the store's LF ends and first ends the unterminated last line.
    const QByteArray lfNoFinalEnd = "Windows Registry Editor Version 5.00\n\n" + kProgramSection +
                                    "\n; note\n\"GlobalTimeout\"=dword:0000003c";
    const struct {
        const char* name;
        QByteArray before;
        QString value, text;
        QByteArray after;
    } cases[] = {
        {"a value replaced where it stands", kHandEdited, "GlobalTimeout", "45", replacedTimeout},
        {"a new value after the key's last value", kHandEdited, "ServerError", "At noon = 500",
         addedAfterLastValue},
        {"a UTF-16 store stays UTF-16", utf16(kHandEdited), "GlobalTimeout", "45",
         utf16(replacedTimeout)},
        {"LF line ends, no end after the last line", lfNoFinalEnd, "ServerError", "e",
         lfNoFinalEnd + "\n\"ServerError\"=\"e\"\n"},
        {"a missing key goes at the end", "Windows Registry Editor Version 5.00\r\n\r\n; only",
         "ServerError", "e",
         "Windows Registry Editor Version 5.00\r\n\r\n; only\r\n\r\n" + kProgramSection +
             "\r\n\"ServerError\"=\"e\"\r\n"},
        {"an odd last byte of a UTF-16 store stays last",
         utf16("Windows Registry Editor Version 5.00\r\n\r\n; only") + 'X', "ServerError", "e",
         utf16("Windows Registry Editor Version 5.00\r\n\r\n; only\r\n\r\n" + kProgramSection +
               "\r\n\"ServerError\"=\"e\"\r\n") +
             'X'},
        {"a last line that goes on with a backslash",
         "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n"
         "\"Stray\"=\"b\"\\",
         "ServerError", "e",
         "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n"
         "\"Stray\"=\"b\"\\\r\n;\r\n" +
             kProgramSection + "\r\n\"ServerError\"=\"e\"\r\n"},
        {"a last line cut in a UTF-8 sequence",
         "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n"
         "\"Stray\"=\"b\" \xf0",
         "ServerError", "e",
         "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n"
         "\"Stray\"=\"b\" \xf0\r\n\r\n" +
             kProgramSection + "\r\n\"ServerError\"=\"e\"\r\n"},
        {"no store at all", QByteArray(), "ServerError", "e",
         "Windows Registry Editor Version 5.00\r\n\r\n" + kProgramSection +
             "\r\n\"ServerError\"=\"e\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempSettingsStore store;
        // A null array means no store file at all, as opposed to an empty one.
        if (!c.before.isNull())
            store.write(c.before);
        // A read-only Registry opened on the other key before the save must read Stray the same
        // afterwards; where the store has no such key, it reads empty both times.
        Registry other;
        other.RO(true);
        other.UserKeyName("Other");
        const RegistryValue stray = other.QueryValue("Stray");
        Registry reg;
        reg.UserKeyName("Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe");
        reg.SaveValueSz(c.value, c.text);
        EXPECT_EQ(store.read(), c.after);
        // The writing object reads back its own saved value.
        EXPECT_EQ(reg.QueryValue(c.value), RegistryValue(c.text));
        EXPECT_EQ(other.QueryValue("Stray"), stray) << "the other lines read as before";
    }
}

// Only a blank line and the new section header are appended; the rest of the store stays as
// written.
TEST(RegistryWrite, OpeningAMissingKeyAddsOnlyItsSection) {
    TempSettingsStore store;
    store.write(kHandEdited);
    Registry reg;
    reg.ClassKeyName(".xyz");
    EXPECT_EQ(reg.ClassKeyName(), ".xyz");
    EXPECT_EQ(store.read(), kHandEdited + "\r\n[HKEY_CLASSES_ROOT\\.xyz]\r\n");
}

// A store past 17 MiB counts as unreadable: the earlier-opened Registry, a new one creating a key,
// and a fresh save all leave it byte for byte, and the key is not created.
TEST(RegistryWrite, AStoreThatCannotBeReadIsNeverWritten) {
    TempSettingsStore store;
    const QByteArray oversized = kHandEdited + QByteArray(17 * 1024 * 1024, ';');
    store.write(kHandEdited);
    Registry opened; // opened while the store could still be read
    opened.UserKeyName(kProgramKey);
    ASSERT_EQ(opened.UserKeyName(), kProgramKey);

    store.write(oversized);
    opened.SaveValueSz("ServerError", "lost?");
    Registry creating;
    creating.ClassKeyName(".new");
    EXPECT_EQ(creating.ClassKeyName(), "") << "the key cannot be created";
    saveServerError("lost?");
    EXPECT_TRUE(store.read() == oversized) << "the store is as it was, byte for byte";

    // Mode 0200 makes the file write-only for its owner, so it cannot be read; the save is tried,
    // and the mode is restored before the content is read for the check.
    if (::geteuid() != 0) { // permissions do not hold back the superuser
        store.write(kHandEdited);
        ASSERT_EQ(::chmod(QFile::encodeName(store.path()).constData(), 0200), 0);
        opened.SaveValueSz("ServerError", "lost?");
        ASSERT_EQ(::chmod(QFile::encodeName(store.path()).constData(), 0600), 0);
        EXPECT_EQ(store.read(), kHandEdited);
    }
}

TEST(RegistryWrite, AFailedWriteLeavesTheOldStore) {
    TempSettingsStore store;
    store.write(kHandEdited);
    // A file-size limit just above the store makes the new file's write fail
    // half-way, as a full disk does.
    const bool ended = inChild([&] {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // child, so the save returns and the child exits normally; the string of 64 Ki characters
        // is far beyond the 64 bytes of slack.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(kHandEdited.size() + 64), rlim_t(kHandEdited.size() + 64)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        saveServerError(QString(64 * 1024, u'e'));
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(store.read(), kHandEdited);
    const QStringList files = QDir(store.folder()).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{"registry.reg", "registry.reg.lock"}))
        << "no temporary file is left";
}

// Each of two processes makes 60 saves of distinct names, with a new Registry for each; all 120
// names must be present afterwards and the hand-edited GlobalTimeout of 60 kept, so no
// read-and-rewrite may overwrite the other writer's save.
TEST(RegistryWrite, TwoProgramsWritingAtOnceLoseNothing) {
    TempSettingsStore store;
    store.write(kHandEdited);
    constexpr int kWrites = 60;
    const auto writer = [](char program) {
        return [program] {
            for (int i = 0; i < kWrites; ++i) {
                Registry reg;
                reg.UserKeyName(kProgramKey);
                reg.SaveValueSz(QStringLiteral("%1%2").arg(program).arg(i), "written");
            }
        };
    };
    // The first writer runs in a plain forked child while inChild runs the second, so both write
    // at once; the first's exit status is not checked, but a lost save shows as a missing name.
    const pid_t first = ::fork();
    if (first == 0) {
        writer('A')();
        ::_exit(0);
    }
    ASSERT_TRUE(inChild(writer('B')));
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);

    Registry reader;
    reader.RO(true);
    reader.UserKeyName(kProgramKey);
    int missing = 0;
    for (const char program : {'A', 'B'}) {
        for (int i = 0; i < kWrites; ++i) {
            if (reader.QueryValue(QStringLiteral("%1%2").arg(program).arg(i)).isEmpty())
                ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(reader.QueryValue("GlobalTimeout"), RegistryValue(uint32_t(60)));
}
