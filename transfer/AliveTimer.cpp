/*
 * Adapts a QTimer to the AliveTimer interface: start, stop and isActive forward to the owned
 * timer, and each timeout is re-emitted as ticked.
 */
#include "transfer/AliveTimer.h"

#include <QTimer>

namespace stoupe {

QtAliveTimer::QtAliveTimer(QObject* parent) : AliveTimer(parent), m_timer(new QTimer(this)) {
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &AliveTimer::ticked);
}

void QtAliveTimer::start(int intervalMs) {
    m_timer->start(intervalMs);
}

void QtAliveTimer::stop() {
    m_timer->stop();
}

bool QtAliveTimer::isActive() const {
    return m_timer->isActive();
}

} // namespace stoupe
