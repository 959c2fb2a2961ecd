#pragma once

// An advisory lock on a lock file, held for the life of the object, so that
// the programs writing the settings store (the wizard, stoupe-request) take
// turns at reading, changing and replacing it and neither loses the other's
// value. The lock file stays beside the store; the system releases the lock
// when its holder ends, however it ends.
//
//   StoreLock lock(Registry::StorePath() + ".lock");
//   if (!lock.held()) ... do not write

#include <QString>

namespace stoupe {

class StoreLock {
public:
    explicit StoreLock(const QString& lockPath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False when the lock file cannot be opened, or another holder kept the
    // lock for longer than a few seconds.
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace stoupe
