#include "update/Updates.h"

#include "app/AnsiCodePage.h"
#include "app/TempFile.h"
#include "update/StartBrowser.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stoupe {

namespace {

// The first character of a format that is not part of a field.
QChar separatorIn(const QString& format, QChar fallback) {
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return fallback;
}

// The five values of one record, in field order, as text.
QStringList recordValues(const FileVersionRecord& record, DateSeparators separators) {
    return {record.Name, QString::number(record.Major), QString::number(record.Minor),
            QString::number(record.Revision), DateText(record.Date, separators)};
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The user's own folder under the temporary folder: made owner-only when
// missing; when present it must be a real folder (not a link) of this user,
// and is then made owner-only again.
QString privateFolder() {
    const QString folder =
        TempFolder() + QStringLiteral("/vellamor-stoupe-") + QString::number(::geteuid());
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return {};
    if ((info.st_mode & 077) != 0 && ::chmod(encoded.constData(), 0700) != 0)
        return {};
    return folder;
}

} // namespace

DateSeparators SystemDateSeparators() {
    const QLocale locale = QLocale::system();
    return {separatorIn(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/')),
            separatorIn(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'))};
}

QString DateText(const QDateTime& when, DateSeparators separators) {
    const QDate date = when.date();
    const QTime time = when.time();
    auto two = [](int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); };
    return two(date.day()) + separators.date + two(date.month()) + separators.date +
           two(date.year()) + QLatin1Char(' ') + two(time.hour()) + separators.time +
           two(time.minute()) + separators.time + two(time.second());
}

QString UpdateQueryText(const QList<FileVersionRecord>& list, const UrlEncoder& urlEncode,
                        DateSeparators separators) {
    QString query = QStringLiteral("0=5");
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QStringList values = recordValues(list[i], separators);
        for (int k = 0; k < 5; ++k) {
            const bool encoded = k == 0 || k == 4;
            query += QStringLiteral("&%1=").arg(5 * i + k + 1) +
                     (encoded ? urlEncode(values[k]) : values[k]);
        }
    }
    return query;
}

QString EscapeHtmlAttribute(const QString& text) {
    // The page quotes its attributes with "'", which Qt's escaping leaves alone.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QByteArray UpdatePostingPage(const QList<FileVersionRecord>& list, const QString& site,
                             DateSeparators separators) {
    const QString crlf = QStringLiteral("\r\n");
    auto field = [](const QString& value, qsizetype number) {
        return QStringLiteral("<input type=hidden value='Value: ") + EscapeHtmlAttribute(value) +
               QStringLiteral("' name='") + QString::number(number) + QStringLiteral("'>");
    };
    QString page = QStringLiteral("<HTML>") + crlf + QStringLiteral("<HEAD>") + crlf +
                   QStringLiteral("<TITLE></TITLE>") + crlf + QStringLiteral("</HEAD>") + crlf +
                   QStringLiteral("<body>") + crlf +
                   QStringLiteral("<form name='frmPostData' action='") +
                   EscapeHtmlAttribute(site + QLatin1String(kUpdatePage)) +
                   QStringLiteral("' method='post'>") + crlf + crlf;
    page += field(QStringLiteral("5"), 0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QStringList values = recordValues(list[i], separators);
        for (int k = 0; k < 5; ++k)
            page += field(values[k], 5 * i + k + 1);
        page += crlf;
    }
    if (list.isEmpty())
        page += crlf;
    page += crlf + QStringLiteral("</form>") + crlf + QStringLiteral("</body>") + crlf +
            QStringLiteral("<script language='javascript'>") + crlf +
            QStringLiteral("      document.forms['frmPostData'].submit()") + crlf +
            QStringLiteral("</script>") + crlf + QStringLiteral("</HTML>");
    return toAnsi(page);
}

QString WriteUpdatePage(const QByteArray& page) {
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    const QString target = folder + QLatin1Char('/') + QLatin1String(kUpdatePageFile);
    QByteArray pending = QFile::encodeName(target + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pending.data(), O_CLOEXEC); // exclusive, owner-only
    if (fd < 0)
        return {};
    const bool written = writeAll(fd, page) && ::fchmod(fd, 0600) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(pending.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(pending.constData());
        return {};
    }
    return target;
}

int RequestUpdate(const QList<FileVersionRecord>& list, const QString& site,
                  const UrlEncoder& urlEncode, int& code, DateSeparators separators) {
    code = 0;
    const QString path = QLatin1String(kUpdatePage) + QLatin1Char('?') +
                         UpdateQueryText(list, urlEncode, separators);
    if (site.size() + path.size() < kMaxUpdateAddress)
        return OpenInBrowser(site, path, code);

    const QString page = WriteUpdatePage(UpdatePostingPage(list, site, separators));
    if (page.isEmpty()) {
        code = errno;
        return OpenFileMissing;
    }
    return OpenInBrowser(QString(), page, code);
}

UpdateMessage UpdateResultMessage(int result, int code) {
    switch (result) {
    case OpenStarted:
        return {QStringLiteral("Update"),
                QStringLiteral("Please close this program before installing the update")};
    case OpenNoProgram:
        return {QStringLiteral("Web Browser Not Found"),
                QStringLiteral("Could not find associated Browser (%1)").arg(code)};
    case OpenNotStarted:
        return {QStringLiteral("Web Browser did not run"),
                QStringLiteral("Web Page not Opened (%1)").arg(code)};
    case OpenFileMissing:
        return {QStringLiteral("System Problem"), QStringLiteral("Temp file cannot be created")};
    default:
        return {};
    }
}

} // namespace stoupe
