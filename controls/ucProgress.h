#pragma once

// A progress bar along the control's top edge with one line of text under it;
// every click raises Click. The submit page shows what the upload does in it.
//   bar.setPcent(0.4);  bar.setText("Submitting");  bar.setAmountText("3.1 of 34.3 MB");
// BackColor fills the empty bar, ForeColor the filled part. The amount text
// follows the text on the same line, separated by two spaces.

#include <QColor>
#include <QWidget>

namespace stoupe {

class ucProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 7; // 100 twips
    explicit ucProgress(QWidget* parent = nullptr);

    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor& colour);
    QColor ForeColor() const { return m_fore; }
    void setForeColor(const QColor& colour);
    float Pcent() const { return m_pcent; }
    void setPcent(float pcent);
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setAmountText(const QString& text);
    QString amountText() const { return m_amount; }
    // The line under the bar as drawn.
    QString shownLine() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_back{Qt::black};
    QColor m_fore{Qt::black};
    float m_pcent = 0;
    QString m_text;
    QString m_amount;
};

} // namespace stoupe
