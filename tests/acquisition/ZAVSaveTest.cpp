// Saving over a previous file: it is replaced only by a complete new file.
#include "acquisition/ZAVSave.h"
#include "ZAVTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// Each test starts with a fresh temporary folder holding saved.zav filled with m_previous, so
// every failure case can check that the earlier save survived untouched.
class ZAVSave : public ::testing::Test {
protected:
    // The members m_folder and m_previous are initialised before this body runs, so the folder
    // exists and the previous bytes are ready when the file is written here.
    ZAVSave() {
        QFile file(target());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_previous);
    }
    QString target() const { return m_folder.filePath("saved.zav"); }
    QByteArray onDisk() const {
        QFile file(target());
        // A missing or unreadable target yields the text "(missing)". That text cannot equal any
        // expected content, which starts with the JPEG marker bytes, so such a comparison fails
        // visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList folderEntries() const {
        // Hidden and system entries are listed too, so a temporary or partial file left beside the
        // target makes the list differ from the single expected name.
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The previous save is byte for byte as it was and nothing else is left.
    void expectPreviousIntact() const {
        EXPECT_EQ(onDisk(), m_previous);
        EXPECT_EQ(folderEntries(), QStringList{"saved.zav"});
    }

    QTemporaryDir m_folder;
    const QByteArray m_previous = fakeJpeg(3000, 'o');
};

// A new file of several pieces, so that failures can strike in the middle.
QByteArray largeFile() {
    // 2 × 1,048,576 + 12,345 = 2,109,497 bytes, large enough for the writer to be called with at
    // least two pieces, as the full-disk test counts.
    return fakeJpeg((qsizetype(1) << 20) * 2 + 12345, 'n');
}

} // namespace

TEST_F(ZAVSave, ReplacesThePreviousFile) {
    const QByteArray bytes = largeFile();
    // A result of 0 is success; the new bytes must then be the only file in the folder.
    EXPECT_EQ(ReplaceZAVFile(target(), bytes), 0);
    EXPECT_EQ(onDisk(), bytes);
    EXPECT_EQ(folderEntries(), QStringList{"saved.zav"});
}

TEST_F(ZAVSave, AFullDiskLeavesThePreviousFile) {
    // The disk fills after the first piece: the second is written in part.
    int pieces = 0;
    // The first piece is written whole. The second gets only its first third written, as a full
    // disk would allow, and the writer then reports failure.
    const ZAVPieceWriter fillsUp = [&](QIODevice& file, QByteArrayView piece) {
        if (++pieces == 1)
            return file.write(piece.data(), piece.size()) == piece.size();
        file.write(piece.data(), piece.size() / 3);
        return false;
    };
    EXPECT_EQ(ReplaceZAVFile(target(), largeFile(), fillsUp), ZAVResult::NotWritten);
    // Exactly two calls shows that the save stopped at the first failed piece.
    EXPECT_EQ(pieces, 2);
    expectPreviousIntact();
}

TEST_F(ZAVSave, APhotographThatWillNotAddLeavesThePreviousFile) {
    // With failWith set, AppendJPEG appends half the JPEG and returns 1040; the save must pass
    // that code back through detail.
    BytesPhotograph failing(fakeJpeg(5000));
    failing.failWith = 1040;
    ZAVAcquisition acquisition;
    acquisition.front.photograph = &failing;
    int32_t detail = 0;
    EXPECT_EQ(WriteZAVFile(target(), acquisition, true, ZAVWriteMode::Save, detail),
              ZAVResult::PhotographNotAdded);
    EXPECT_EQ(detail, 1040);
    expectPreviousIntact();
}

TEST_F(ZAVSave, AWriterKilledInTheMiddleLeavesThePreviousFile) {
    // Half a piece is flushed to disk and then the process kills itself, so nothing after it can
    // clean up. EXPECT_EXIT runs this in a child process, and the check below runs in the parent.
    const ZAVPieceWriter dies = [](QIODevice& file, QByteArrayView piece) {
        file.write(piece.data(), piece.size() / 2);
        static_cast<QFileDevice&>(file).flush();
        std::raise(SIGKILL);
        return false;
    };
    const QString path = target();
    EXPECT_EXIT(ReplaceZAVFile(path, largeFile(), dies), ::testing::KilledBySignal(SIGKILL), "");
    expectPreviousIntact();
}

TEST_F(ZAVSave, AFileThatCannotBeCreated) {
    // A directory named folder.zav gives a target path that exists but cannot be opened as a file.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder.zav"));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"missing folder", m_folder.filePath("no/such/folder/a.zav")},
        {"a folder of that name", m_folder.filePath("folder.zav")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReplaceZAVFile(c.path, "bytes"), ZAVResult::NotCreated);
    }
    // A failed save must neither remove nor replace what already sits at the target path, and the
    // unrelated saved.zav keeps its old bytes.
    EXPECT_TRUE(QFileInfo(m_folder.filePath("folder.zav")).isDir());
    EXPECT_EQ(onDisk(), m_previous);
}
