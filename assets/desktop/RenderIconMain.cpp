// stoupe-render-icon FOLDER SIZE...
//
// Writes the program's icon as FOLDER/<SIZE>.png for each size, rendered from
// the compiled-in SVG exactly as the windows render their window icon.

#include "assets/AppIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: stoupe-render-icon FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot create\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        const QImage image = ok ? stoupe::ui::renderAppIcon(size) : QImage();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: not a size the icon renders at\n", argv[i]);
            return 1;
        }
        const QString target = folder.filePath(QStringLiteral("%1.png").arg(size));
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
