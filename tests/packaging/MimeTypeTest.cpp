// The acquisition file's MIME type as a desktop program sees it: Qt's own MIME
// database reads the package's XML (installed as
// share/mime/packages/vellamor-stoupe.xml) from a data folder of the test's
// own and recognises saved acquisitions by name and by content.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr auto kType = "application/x-vellamor-acquisition";

// The data folders hold only the package's file (Qt falls back to its own
// copy of the common types), and the user's own types are kept out.
QTemporaryDir& dataFolder() {
    static QTemporaryDir folder = [] {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("mime/packages"));
        QFile::copy(QStringLiteral(STOUPE_MIME_XML),
                    dir.filePath(QStringLiteral("mime/packages/vellamor-stoupe.xml")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        return dir;
    }();
    return folder;
}

// The start of a saved acquisition: record length 1352, padding, "ZAV\0",
// version 1.1; the rest of the 1352-byte record is zero here.
QByteArray acquisitionStart() {
    QByteArray bytes("\x48\x05\x00\x00ZAV\x00\x01\x00\x01\x00", 12);
    bytes.append(1352 - bytes.size(), '\0');
    return bytes;
}

QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dataFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

TEST(AcquisitionMimeType, IsKnownWithItsCommentAndIcon) {
    dataFolder();
    const QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromLatin1(kType));
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.comment(), QStringLiteral("Vellamor acquisition"));
    EXPECT_EQ(type.iconName(), QStringLiteral("vellamor-stoupe"));
    EXPECT_EQ(type.globPatterns(), QStringList{QStringLiteral("*.zav")});
}

TEST(AcquisitionMimeType, RecognisedByNameAndBySignature) {
    const QByteArray notZav = QByteArray("ZAV\0", 4) + QByteArray(1348, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
        bool isAcquisition;
    } rows[] = {
        {"saved.zav", acquisitionStart(), true},
        {"renamed.dat", acquisitionStart(), true}, // the signature alone
        {"SAVED.ZAV", acquisitionStart(), true},   // globs ignore letter case
        {"signature-at-0.dat", notZav, false},
        {"photo.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4), false},
        {"short.dat", QByteArray("ZAV", 3), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = writeFile(QString::fromLatin1(row.name), row.bytes);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(QMimeDatabase().mimeTypeForFile(path).name() == QLatin1String(kType),
                  row.isAcquisition);
    }
}

} // namespace
