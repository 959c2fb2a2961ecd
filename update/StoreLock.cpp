#include "update/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace stoupe {

namespace {

// Another holder only reads and replaces one small file: a lock held longer
// than this belongs to a program that hangs, and waiting on would hang this
// one too.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kRetryPause = std::chrono::milliseconds(5);

} // namespace

StoreLock::StoreLock(const QString& lockPath) {
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

StoreLock::~StoreLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the lock
}

} // namespace stoupe
