// Qt's own dialogs in Japanese once the program's start-up loaded Qt's
// translation: the file dialog's captions and buttons, a message box's buttons.
#include "shell/QtTranslation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// Qt's texts back in English for the tests after this one.
struct JapaneseQtTexts {
    JapaneseQtTexts() { installed = InstallJapaneseQtTexts(*QCoreApplication::instance()); }
    ~JapaneseQtTexts() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    bool installed = false;
};

TEST(QtTexts, FileDialogsAndMessageBoxButtonsSpeakJapanese) {
    const JapaneseQtTexts japanese;
    ASSERT_TRUE(japanese.installed) << "Qt's translations are not installed";

    QMessageBox box(QMessageBox::Question, QStringLiteral("プログラムの終了"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("保存"));

    for (const bool save : {false, true}) {
        QFileDialog dialog(nullptr,
                           save ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->text().contains(QStringLiteral("ファイル名")))
            << name->text().toStdString();
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        const QString accept =
            buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)
                ? buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)->text()
                : QString();
        EXPECT_TRUE(accept.contains(save ? QStringLiteral("保存") : QStringLiteral("開く")))
            << accept.toStdString();
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }
}

} // namespace
