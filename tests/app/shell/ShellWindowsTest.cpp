// The usage and version windows and the file-error box.
#include "ModalWatcher.h"
#include "state/CommonState.h"
#include "common/ShowFileError.h"
#include "shell/FrmHelp.h"
#include "shell/frmAbout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// The text expected when the folder has no STRreadme.txt: the first line ends in CRLF and the
// second has no line end.
const QString MissingText =
    QStringLiteral("STRreadme.txtファイルがありません。\r\n"
                   "Pelvaro.exeと同じフォルダにSTRreadme.txtファイルをコピーしてください。");

// Each case writes one file, or none, into a fresh temporary folder and checks the text that
// UsageText hands back through its out parameter. Every line ends in CRLF afterwards: "a\r\nb"
// becomes "a\r\nb\r\n", a lone LF becomes CRLF, blank lines stay, and an empty file gives an empty
// string. The file name may be in any letter case.
TEST(UsageText, LinesOfTheFileEachWithCrLf) {
    struct Case {
        const char* name;
        const char* fileName; // nullptr: no file
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        {"missing file", nullptr, {}, MissingText},
        {"empty file", "STRreadme.txt", "", QString()},
        {"last line without line end", "STRreadme.txt", "a\r\nb", QStringLiteral("a\r\nb\r\n")},
        {"empty lines and lone LF kept", "STRreadme.txt", "a\r\n\r\nb\nc\r\n",
         QStringLiteral("a\r\n\r\nb\r\nc\r\n")},
        {"name in any case, CP932 text", "strREADME.TXT", "\x8e\x67\x97\x70\x95\xfb\x96\x40\r\n",
         QStringLiteral("使用方法\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new QTemporaryDir, so a file written for one case never shows up in the
        // next.
        QTemporaryDir dir;
        if (c.fileName) {
            QFile f(dir.filePath(QString::fromLatin1(c.fileName)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        QString text;
        // The folder is passed with a trailing slash. The returned optional must hold no value in
        // every case, the missing file included; a missing file shows only as MissingText in the
        // out parameter.
        EXPECT_FALSE(UsageText(dir.path() + QLatin1Char('/'), text).has_value());
        EXPECT_EQ(text, c.expected);
    }
}

// One folder serves both passes. The first pass runs before STRreadme.txt exists, so it sees the
// missing-file text; the second pass writes the file first.
TEST(FrmHelp, ShowsTheUsageTextReadOnly) {
    QTemporaryDir dir;
    CommonState state;
    state.ProgramFolder = dir.path() + QLatin1Char('/');
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        if (withFile) {
            QFile f(dir.filePath(QStringLiteral("STRreadme.txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("line 1\r\nline 2\r\n");
        }
        // A new window is built on each pass from the state whose ProgramFolder is the temporary
        // folder, so it reads the folder as it is at that moment.
        FrmHelp help(state);
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Pelvaroの使用方法"));
        auto* box = help.findChild<QPlainTextEdit*>(QStringLiteral("TxbHelpStr"));
        auto* close = help.findChild<QPushButton*>(QStringLiteral("Command1"));
        ASSERT_TRUE(box && close);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(close->text(), QStringLiteral("閉じる(&Q)"));
        // The expected prefixes use "\n" where the file and the missing-file text have CRLF.
        const QString shown = box->toPlainText();
        if (withFile) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("line 1\nline 2"))) << shown.toStdString();
        } else {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("STRreadme.txtファイルがありません。\n")));
        }
        // open() shows the dialog without blocking, so the click can reach the close button and
        // the hidden state can be checked right after.
        help.open();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(help.isVisible());
    }
}

// The revision is zero-padded to four digits: 34 gives 0034 and 1 gives 0001. 12345 is already
// longer and is shown in full. Major and minor get no padding.
TEST(frmAbout, VersionTextHasAFourDigitRevision) {
    EXPECT_EQ(VersionText(1, 2, 34), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.2.0034"));
    EXPECT_EQ(VersionText(1, 0, 1), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0001"));
    EXPECT_EQ(VersionText(2, 10, 12345), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.10.12345"));
}

TEST(frmAbout, ShowsNameVersionAndClosesWithEnterOrEsc) {
    // Return must accept and Escape must reject. Each key gets its own fresh dialog, so one result
    // cannot carry over into the other.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        frmAbout about;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Pelvaroのﾊﾞｰｼﾞｮﾝ情報"));
        // A missing label gives "(none)" rather than a null dereference, so the failure shows
        // which label is absent.
        auto label = [&](const char* name) {
            auto* l = about.findChild<QLabel*>(QString::fromLatin1(name));
            return l ? l->text() : QStringLiteral("(none)");
        };
        EXPECT_EQ(label("lblTitle"), QStringLiteral("Pelvaro"));
        // The version label must equal VersionText applied to the build's version macros.
        EXPECT_EQ(label("lblVersion"),
                  VersionText(PELVARO_VERSION_MAJOR, PELVARO_VERSION_MINOR, PELVARO_VERSION_PATCH));
        EXPECT_FALSE(label("lblDescription").isEmpty());
        EXPECT_NE(about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull(), true);
        auto* sysInfo = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        ASSERT_NE(sysInfo, nullptr);
        EXPECT_EQ(sysInfo->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));

        about.open();
        // The key is sent only after the window is exposed, so it reaches a shown dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
    }
}

// The test is skipped when any of the listed system-information programs is on PATH, since the
// click would start it. Otherwise the button must answer with a message box saying the information
// is unavailable.
TEST(frmAbout, NoSystemInformationToolIsTold) {
    for (const char* tool : {"hardinfo", "gnome-system-monitor", "kinfocenter", "lshw-gtk"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is installed and would be started";
    }
    frmAbout about;
    about.open();
    QString message;
    // The hook is armed before the click so it catches the box the click opens and records its
    // text.
    OnNextModal([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) message = box->text();
    });
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    EXPECT_EQ(message, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
}

// A FileError whose third member is true counts as cancelled: it shows no box and returns false. A
// real error opens one Information box with only OK and returns true. The box's title is the error
// text and its body is the path.
TEST(ShowFileError, CancelShowsNothingAndAnErrorShowsPathAndText) {
    FileError cancelled{QStringLiteral("/tmp/a.STE"), QStringLiteral("キャンセル"), true};
    // No hook is armed yet, so this case also relies on no modal box opening.
    EXPECT_FALSE(ShowFileError(nullptr, cancelled));

    QString title, message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        message = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
    });
    const FileError error{QStringLiteral("/data/現場A.WLE"),
                          QStringLiteral("ファイルが見つかりません")};
    EXPECT_TRUE(ShowFileError(nullptr, error));
    EXPECT_EQ(title, error.text);
    EXPECT_EQ(message, error.path);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

} // namespace
