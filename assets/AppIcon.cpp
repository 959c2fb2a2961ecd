/*
 * Renders the program's icon from a compiled-in SVG, either once through renderAppIcon or per size
 * on demand through an icon engine. The engine caches each pixmap by side length in a shared
 * block, and clones share that renderer and cache.
 */
#include "assets/AppIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace stoupe::ui {

namespace {

constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString iconPath() {
    return QStringLiteral(":/desktop/vellamor-stoupe.svg");
}

QImage render(QSvgRenderer& renderer, int size) {
    // Sizes outside 1..1024, or an SVG that failed to load, give a null image.
    if (size < 1 || size > 1024 || !renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Cleared first because a new ARGB32 image holds undefined pixels; the SVG then draws scaled
    // over the whole square.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Renders a size only when a window system asks for it (the offscreen
// platform never does), once per process: rendering every size up front
// would cost the start-up several milliseconds.
class AppIconEngine : public QIconEngine {
public:
    AppIconEngine() : m_shared(std::make_shared<Shared>()) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A non-square request uses its smaller side, so 32x48 is served from the 32 entry.
        const int side = qMin(size.width(), size.height());
        auto found = m_shared->pixmaps.constFind(side);
        if (found != m_shared->pixmaps.constEnd())
            return *found;
        // The SVG is loaded on a miss only; if loading fails, render returns null and that null
        // pixmap is cached for the side.
        if (!m_shared->renderer.isValid())
            m_shared->renderer.load(iconPath());
        const QPixmap pixmap = QPixmap::fromImage(render(m_shared->renderer, side));
        m_shared->pixmaps.insert(side, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kWindowIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("stoupe-app-icon"); }
    // The copy shares m_shared, so a cloned icon reuses the loaded renderer and cached pixmaps.
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    struct Shared {
        QSvgRenderer renderer;
        QHash<int, QPixmap> pixmaps;
    };
    std::shared_ptr<Shared> m_shared;
};

} // namespace

QImage renderAppIcon(int size) {
    QSvgRenderer renderer(iconPath());
    return render(renderer, size);
}

QIcon appIcon() {
    return QIcon(new AppIconEngine);
}

} // namespace stoupe::ui
