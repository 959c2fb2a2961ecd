#pragma once

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class QWidget;

namespace stoupe {

// Which fields of a page the user has left, and whether he pressed Next while
// it was closed: a page names what a field still needs only after one of them,
// never while he is still filling it in for the first time.
class FieldVisits : public QObject {
    Q_OBJECT
public:
    // `changed` runs whenever a field is left or Next was refused.
    FieldVisits(QWidget* page, QList<QWidget*> fields, std::function<void()> changed);

    bool left(const QWidget* field) const { return m_left.contains(field); }
    // A field's hint may show: the user left it or tried Next.
    bool mayHint(const QWidget* field) const { return field && (m_nextTried || left(field)); }
    void nextRefused();

private:
    QList<QWidget*> m_fields;
    QSet<const QWidget*> m_left;
    bool m_nextTried = false;
    std::function<void()> m_changed;
};

} // namespace stoupe
