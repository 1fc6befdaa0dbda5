// The preview's saves (bitmap of the picture, PNG, SVG and PDF of the page,
// printing to a PDF file) on a disk that fills up: the file-error box names
// the file and says what happened, the old file stays byte for byte and
// nothing is left beside it.
#include "AnswerModal.h"
#include "FigureFixture.h"
#include "drawing/FrmView.h"
#include "support/FullDisk.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

struct SeenBox {
    QString title, text;
};

// Waits for the file-error box, keeps what it says and closes it.
std::shared_ptr<SeenBox> AnswerFileErrorBox() {
    auto seen = std::make_shared<SeenBox>();
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->objectName() == u"FileErrorBox") {
            *seen = {box->windowTitle(), box->text()};
            box->done(0);
        } else if (++*ticks < 3000) {
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
    return seen;
}

#ifdef Q_OS_UNIX
// While it lives, no file of this process may grow past limit bytes: writes
// beyond are refused as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};
#endif

const QByteArray OldBytes = "the older picture";

class PreviewSaveFailure : public ::testing::Test {
protected:
    CommonState state;
    void SetUp() override {
        LoadSampleGauge(state);
        state.ActivePrinter = PdfFilePrinter(9, 1);
    }

    // Saves (or prints, for "print.pdf") into folder/name over the old file
    // and checks what the user is told and what is left.
    void ExpectKept(const QString& folder, const QString& name, const char16_t* says) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(folder).filePath(name);
        const QStringList entries = FolderEntries(folder);
        FrmView view(state);
        AnswerNextFileDialog(path);
        const auto box = AnswerFileErrorBox();
        const bool print = name == u"print.pdf";
        view.findChild<QPushButton*>(print ? QStringLiteral("Command1[0]")
                                           : QStringLiteral("CmdBMP"))
            ->click();
        EXPECT_EQ(box->text, path);
        EXPECT_TRUE(box->title.contains(QString::fromUtf16(says))) << box->title.toStdString();
        EXPECT_FALSE(box->title.contains(u"Unknown error"));
        EXPECT_EQ(FileBytes(path), OldBytes);
        EXPECT_EQ(FolderEntries(folder), entries);
    }
};

const char* const Names[] = {"picture.bmp", "page.png", "page.svg", "page.pdf", "print.pdf"};

TEST_F(PreviewSaveFailure, AFullDiskShowsTheBoxAndKeepsTheOldFile) {
    SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here (needs root)";
    for (const char* name : Names)
        ASSERT_TRUE(PutFile(disk.FilePath(QString::fromLatin1(name)), OldBytes));
    ASSERT_TRUE(disk.LeaveFree(0));
    for (const char* name : Names)
        ExpectKept(disk.Path(), QString::fromLatin1(name), u"ディスクがいっぱいで保存できません");
}

#ifdef Q_OS_UNIX
TEST_F(PreviewSaveFailure, FilesThatMayNotGrowShowTheBoxAndKeepTheOldFile) {
    QTemporaryDir dir;
    for (const char* name : Names) {
        ASSERT_TRUE(PutFile(dir.filePath(QString::fromLatin1(name)), OldBytes));
        FileSizeLimit limit(200);
        ExpectKept(dir.path(), QString::fromLatin1(name), u"大きすぎて保存できません");
    }
}
#endif

} // namespace
