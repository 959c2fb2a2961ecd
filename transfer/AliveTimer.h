#pragma once

// The upload conversation's alive timer behind a small interface, so tests
// can tick it by hand. QtAliveTimer is the product's, over a QTimer.
//   timer.start(50); timer.isActive(); timer.stop();  ticked() on every tick

#include <QObject>

class QTimer;

namespace stoupe {

class AliveTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AliveTimer() override = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void ticked();
};

class QtAliveTimer : public AliveTimer {
    Q_OBJECT
public:
    explicit QtAliveTimer(QObject* parent = nullptr);
    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer* m_timer;
};

} // namespace stoupe
