// Writes the installed program icons, drawn by the routine the windows use:
//   make_icons FOLDER
// gives FOLDER/hicolor/scalable/apps/pelvaro.svg and
// FOLDER/hicolor/NxN/apps/pelvaro.png for the usual theme sizes.
#include "shell/ProgramIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int SvgSize = 256;
constexpr int PngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(SvgSize, SvgSize));
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setTitle(QStringLiteral("Pelvaro"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    // The icon has no text, but the generator writes the font of every
    // group; without one it would write a size of -1, which readers warn of.
    QFont font;
    font.setPointSize(10);
    painter.setFont(font);
    PaintProgramIcon(painter, SvgSize);
    return painter.end();
}

bool WritePng(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PaintProgramIcon(painter, size);
    }
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QDir root(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    bool ok = root.mkpath(QStringLiteral("scalable/apps")) &&
              WriteSvg(root.filePath(QStringLiteral("scalable/apps/pelvaro.svg")));
    for (int size : PngSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        ok = ok && root.mkpath(folder) &&
             WritePng(root.filePath(folder + QStringLiteral("/pelvaro.png")), size);
    }
    if (!ok) std::fprintf(stderr, "make_icons: cannot write the icons under %s\n", argv[1]);
    return ok ? 0 : 1;
}
