// Looking at printed PDF files from the tests: the page size (pdfinfo), the
// figure frame's lower left corner on a raster (pdftoppm), and the cups-pdf
// queue of this machine (scripts/cups-pdf-queue), waiting for its output.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <vector>

// Runs a program; its standard output, or nullopt when it fails or times out.
inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& args,
                                         int timeoutMs = 60000, QString* errors = nullptr) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        if (errors) *errors = program + QStringLiteral(" did not finish");
        return std::nullopt;
    }
    if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The first page's size in millimetres as shown (turned by its rotation).
inline std::optional<QSizeF> PdfPageSizeMm(const QString& pdf) {
    const auto info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (!info) return std::nullopt;
    const QString text = QString::fromUtf8(*info);
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
    if (!size.hasMatch()) return std::nullopt;
    const double ptToMm = 25.4 / 72;
    QSizeF mm(size.captured(1).toDouble() * ptToMm, size.captured(2).toDouble() * ptToMm);
    const auto rot = QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(text);
    if (rot.hasMatch() && rot.captured(1).toInt() % 180 == 90) mm.transpose();
    return mm;
}

// The outermost long dark lines on the first page (frame lines: texts never
// make runs that long), each as its distance in mm from its own page edge.
struct PageLines {
    QSizeF PageMm;
    double Left = -1;   // leftmost vertical line, from the left edge
    double Right = -1;  // rightmost vertical line, from the right edge
    double Bottom = -1; // lowest horizontal line, from the bottom edge
};
inline std::optional<PageLines> PdfLongLines(const QString& pdf, double minLineMm = 40,
                                             int dpi = 150) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (!RunTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                  QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("1"), pdf, stem}))
        return std::nullopt;
    QFile file(stem + QStringLiteral(".pgm"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Binary PGM: "P5", width, height, maximum, one blank, then the pixels.
    int fields[3] = {};
    qsizetype at = 2;
    for (int& field : fields) {
        while (at < bytes.size() && QChar(bytes[at]).isSpace())
            ++at;
        while (at < bytes.size() && QChar(bytes[at]).isDigit())
            field = field * 10 + (bytes[at++] - '0');
    }
    ++at;
    const int width = fields[0], height = fields[1];
    if (!bytes.startsWith("P5") || width <= 0 || height <= 0 || fields[2] > 255 ||
        bytes.size() - at < qsizetype(width) * height)
        return std::nullopt;
    auto dark = [&](int x, int y) {
        return static_cast<unsigned char>(bytes[at + qsizetype(y) * width + x]) < 128;
    };
    const double pxPerMm = dpi / 25.4;
    const int minRun = int(minLineMm * pxPerMm);
    auto rowHasLine = [&](int y) {
        for (int x = 0, run = 0; x < width; ++x)
            if ((run = dark(x, y) ? run + 1 : 0) >= minRun) return true;
        return false;
    };
    auto columnHasLine = [&](int x) {
        for (int y = 0, run = 0; y < height; ++y)
            if ((run = dark(x, y) ? run + 1 : 0) >= minRun) return true;
        return false;
    };
    PageLines lines;
    lines.PageMm = QSizeF(width / pxPerMm, height / pxPerMm);
    for (int y = height - 1; y >= 0 && lines.Bottom < 0; --y)
        if (rowHasLine(y)) lines.Bottom = (height - y - 0.5) / pxPerMm;
    for (int x = 0; x < width && lines.Left < 0; ++x)
        if (columnHasLine(x)) lines.Left = (x + 0.5) / pxPerMm;
    for (int x = width - 1; x >= 0 && lines.Right < 0; --x)
        if (columnHasLine(x)) lines.Right = (width - x - 0.5) / pxPerMm;
    if (lines.Bottom < 0 || lines.Left < 0) return std::nullopt;
    return lines;
}

// The lower left corner of the figure's frame on a page printed landscape, in
// mm from the page's left and bottom edges. A queue may write the sheet as it
// leaves the printer, portrait with the landscape page turned on it (the
// page's bottom edge along the sheet's right edge); the corner is then read
// on the turned page.
struct FrameCorner {
    QSizeF PageMm; // as the page is read: landscape
    double LeftMm = 0;
    double BottomMm = 0;
};
inline std::optional<FrameCorner> LandscapeFrameCorner(const QString& pdf) {
    const auto lines = PdfLongLines(pdf);
    if (!lines) return std::nullopt;
    if (lines->PageMm.width() >= lines->PageMm.height())
        return FrameCorner{lines->PageMm, lines->Left, lines->Bottom};
    if (lines->Right < 0) return std::nullopt;
    return FrameCorner{lines->PageMm.transposed(), lines->Bottom, lines->Right};
}

// The cups-pdf queue of this machine, started and added where needed.
struct CupsPdfQueue {
    QString Name;
    QString OutputFolder;
    QString Problem; // why there is none
};
inline CupsPdfQueue PrepareCupsPdfQueue(const QString& sourceDir) {
    CupsPdfQueue queue;
    QString errors;
    const auto out =
        RunTool(sourceDir + QStringLiteral("/scripts/cups-pdf-queue"), {}, 120000, &errors);
    if (!out) {
        queue.Problem = errors.isEmpty() ? QStringLiteral("scripts/cups-pdf-queue failed") : errors;
        return queue;
    }
    const QStringList words = QString::fromLocal8Bit(*out).trimmed().split(QLatin1Char(' '));
    if (words.size() < 2) {
        queue.Problem = QStringLiteral("scripts/cups-pdf-queue gave no queue");
        return queue;
    }
    queue.Name = words[0];
    queue.OutputFolder = words.mid(1).join(QLatin1Char(' '));
    return queue;
}

inline QSet<QString> PdfFilesIn(const QString& folder) {
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// Waits for a PDF that was not in the folder before, whose name holds the
// job's name, and that is complete (its size stays the same for a moment);
// empty after the timeout.
inline QString WaitForNewPdf(const QString& folder, const QSet<QString>& before,
                             const QString& jobName, int timeoutMs = 90000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (const QString& name : PdfFilesIn(folder) - before) {
            if (!name.contains(jobName)) continue;
            const QString path = QDir(folder).filePath(name);
            const qint64 size = QFileInfo(path).size();
            QThread::msleep(500);
            if (size > 0 && QFileInfo(path).size() == size && PdfPageSizeMm(path)) return path;
        }
        QThread::msleep(200);
    }
    return {};
}
