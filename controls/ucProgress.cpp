/*
 * Draws a bar filled to the fraction in m_pcent, with the status text and amount text on one line
 * beneath it, and emits Click on a left-button release inside the control. Each setter stores its
 * value and schedules a repaint.
 */
#include "controls/ucProgress.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace stoupe {

ucProgress::ucProgress(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void ucProgress::setBackColor(const QColor& colour) {
    m_back = colour;
    update();
}

void ucProgress::setForeColor(const QColor& colour) {
    m_fore = colour;
    update();
}

void ucProgress::setPcent(float pcent) {
    // NaN and infinity become 0, and other values are held in 0..1. An unchanged value skips the
    // repaint.
    const float p = std::isfinite(pcent) ? std::clamp(pcent, 0.0f, 1.0f) : 0.0f;
    if (p == m_pcent)
        return;
    m_pcent = p;
    update();
}

void ucProgress::setText(const QString& text) {
    // A new status clears the amount, so an old amount is not shown beside it.
    m_text = text;
    m_amount.clear();
    update();
}

void ucProgress::setAmountText(const QString& text) {
    m_amount = text;
    update();
}

QString ucProgress::shownLine() const {
    return m_amount.isEmpty() || m_text.isEmpty() ? m_text + m_amount
                                                  : m_text + QStringLiteral("  ") + m_amount;
}

void ucProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(QRectF(0, 0, width(), kBarHeight), m_back);
    if (m_pcent > 0)
        painter.fillRect(QRectF(0, 0, width() * double(m_pcent), kBarHeight), m_fore);
    painter.setPen(Qt::black);
    painter.drawText(QRect(1, kBarHeight + 1, width() - 2, height() - kBarHeight - 1),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shownLine());
}

void ucProgress::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the control, after dragging off it, raises no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace stoupe
