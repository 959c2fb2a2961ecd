#include "wizard/FieldVisits.h"

#include <QApplication>
#include <QWidget>

namespace stoupe {

FieldVisits::FieldVisits(QWidget* page, QList<QWidget*> fields, std::function<void()> changed)
    : QObject(page), m_fields(std::move(fields)), m_changed(std::move(changed)) {
    // A field is left when the focus goes from it (or from a part of it, as
    // the text box inside a drop-down list) to anywhere else.
    connect(qApp, &QApplication::focusChanged, this, [this, page](QWidget* old, QWidget*) {
        if (!old || !page->isAncestorOf(old))
            return;
        for (QWidget* field : std::as_const(m_fields)) {
            if (field == old || field->isAncestorOf(old)) {
                m_left.insert(field);
                m_changed();
                return;
            }
        }
    });
}

void FieldVisits::nextRefused() {
    m_nextTried = true;
    m_changed();
}

} // namespace stoupe
