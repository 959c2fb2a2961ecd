#include "assets/AppIcon.h"

#include <gtest/gtest.h>

namespace {

using stoupe::ui::renderAppIcon;

// The icon is a tile inset from the image's edge: its corners must stay
// transparent (an opaque render shows a white square on dark panels) while
// the tile itself is opaque.
TEST(AppIcon, RendersTransparentAroundAnOpaqueTile) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = renderAppIcon(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 8 + 1)), 255);
    }
}

TEST(AppIcon, RefusesAbsurdSizes) {
    for (int size : {0, -16, 1025, 1 << 20}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(renderAppIcon(size).isNull());
    }
}

// The window icon renders each size when it is asked for; a copy of the icon
// gives the same picture.
TEST(AppIcon, WindowIconOffersEveryInstalledSize) {
    const QIcon icon = stoupe::ui::appIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage image = QIcon(icon).pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(image, renderAppIcon(size).convertToFormat(image.format()));
    }
}

} // namespace
