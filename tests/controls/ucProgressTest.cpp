/*
 * Tests ucProgress: how far its fill reaches, the line it shows and its click signal. Also checks
 * TransferAmountText's amount and time-left wording from byte counts and elapsed time.
 */
#include "controls/ucProgress.h"
#include "controls/ProgressText.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace stoupe;

TEST(ucProgress, FillTextAndClick) {
    ucProgress bar;
    bar.resize(262, 30);
    bar.setBackColor(QColor(190, 190, 190));
    bar.setForeColor(QColor(160, 1, 101));
    // Samples row 3 of a fresh grab at a fraction of the width, so each read sees the latest
    // painting.
    const auto barPixel = [&](double at) {
        return bar.grab().toImage().pixelColor(int(bar.width() * at), 3);
    };
    bar.setPcent(0.5f);
    EXPECT_EQ(barPixel(0.25), QColor(160, 1, 101));
    EXPECT_EQ(barPixel(0.75), QColor(190, 190, 190));
    bar.setPcent(0.25f); // a decrease draws the bar again from 0
    EXPECT_EQ(barPixel(0.4), QColor(190, 190, 190));
    bar.setText("Submitting"); // the fill stays
    EXPECT_EQ(barPixel(0.1), QColor(160, 1, 101));
    bar.setAmountText("1.0 of 2.0 MB");
    EXPECT_EQ(bar.shownLine(), "Submitting  1.0 of 2.0 MB");
    bar.setText("Checking"); // a new activity drops the amount
    EXPECT_EQ(bar.shownLine(), "Checking");
    // Percentages above 1 are clamped to 1.
    bar.setPcent(7.0f);
    EXPECT_EQ(bar.Pcent(), 1.0f);

    QSignalSpy clicks(&bar, &ucProgress::Click);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ProgressText, AmountAndTimeLeft) {
    const qint64 mb = 1024 * 1024;
    struct Case {
        qint64 sent, total, elapsedMs;
        const char* text;
    };
    // 12 of 36 MB after 2.5 s runs at 4.8 MB/s, so 24 MB left takes 5 s. 1 MB in 6 s leaves 35 MB
    // for 210 s, shown as about 4 min. Amounts past the total are capped, and a zero total gives
    // no text.
    const Case cases[] = {
        {0, 36 * mb, 0, "0.0 of 36.0 MB"},
        {12 * mb, 36 * mb, 1999, "12.0 of 36.0 MB"}, // under two seconds: no estimate
        {12 * mb, 36 * mb, 2500, "12.0 of 36.0 MB, about 5 s left"},
        {1 * mb, 36 * mb, 6000, "1.0 of 36.0 MB, about 4 min left"},
        {36 * mb, 36 * mb, 9000, "36.0 of 36.0 MB"},
        {40 * mb, 36 * mb, 9000, "36.0 of 36.0 MB"},
        {5, 0, 9000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TransferAmountText(c.sent, c.total, c.elapsedMs), QString::fromLatin1(c.text));
    }
}
