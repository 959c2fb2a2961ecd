// zavtool: acquisition files for operators and support, read and written
// with the wizard's own reader and writer.
//   zavtool check FILE            the load result: "0 OK" or "CODE heading/text"
//   zavtool dump FILE             the record as JSON, whether or not the file is intact
//   zavtool build DESCRIPTION.json OUT   writes a stamped file from a JSON description (ZavBuild.h)
// Exit status: 0 success (check: the file loads), 1 failure, 2 bad usage.
#include "ZavBuild.h"
#include "ZavDump.h"
#include "acquisition/ZAVMessages.h"
#include "acquisition/ZAVReader.h"
#include "wizard/PictureFilePhotograph.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <iostream>
#include <string>

using namespace stoupe;

namespace {

int usage() {
    std::cerr << "usage: zavtool check FILE\n"
                 "       zavtool dump FILE\n"
                 "       zavtool build DESCRIPTION.json OUT.zav\n";
    return 2;
}

void printLine(const QString& line) {
    std::cout << line.toStdString() << '\n';
}

int check(const QString& path) {
    const ZAVReadResult read = ReadZAVFile(path, PictureFilePhotographs());
    if (read.code == ZAVResult::Ok) {
        printLine(QStringLiteral("0 OK"));
        return 0;
    }
    printLine(QStringLiteral("%1 %2/%3")
                  .arg(read.code)
                  .arg(LoadErrorHeading(), LoadErrorText(read.code)));
    return 1;
}

int dump(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
        file.size() <= ZAVRecord::Size) {
        std::cerr << "zavtool: " << path.toStdString() << ": not readable or not longer than "
                  << ZAVRecord::Size << " bytes\n";
        return 1;
    }
    const QByteArray header = file.read(ZAVRecord::Size);
    if (header.size() != ZAVRecord::Size) {
        std::cerr << "zavtool: " << path.toStdString() << ": the record cannot be read\n";
        return 1;
    }
    std::cout << recordJson(decodeRecord(header)).toStdString();
    return 0;
}

int build(const QString& descriptionPath, const QString& out) {
    QFile descriptionFile(descriptionPath);
    if (!descriptionFile.open(QIODevice::ReadOnly)) {
        std::cerr << "zavtool: " << descriptionPath.toStdString() << ": cannot be read\n";
        return 1;
    }
    const ZavBuildResult result = buildZavFile(descriptionFile.read(qint64(16) << 20),
                                               QFileInfo(descriptionPath).absolutePath(), out);
    // A failed save prints its code as check does; a bad description says what is wrong.
    if (!result.saveFailure.isEmpty())
        printLine(result.saveFailure);
    if (!result.descriptionError.isEmpty())
        std::cerr << "zavtool: " << result.descriptionError.toStdString() << '\n';
    return result.status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    if ((command == "check" || command == "dump") && argc == 3) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        return command == "check" ? check(file) : dump(file);
    }
    if (command == "build" && argc == 4)
        return build(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return usage();
}
