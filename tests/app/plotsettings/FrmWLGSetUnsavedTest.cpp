// Unsaved figure settings are never lost silently: クリア, 開く and closing
// ask 保存 / 破棄 / キャンセル when the settings changed since they were
// started, opened or saved, and ask nothing otherwise.
#include "FrmWLGSetKit.h"

#include "state/CommonState.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Answers the next message box with a standard button and tells whether one came.
QPointer<QTimer> Answer(QMessageBox::StandardButton button, bool* asked) {
    return AnswerNextModal([button, asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        *asked = true;
        box->button(button)->click();
    });
}

TEST(FrmWLGSetUnsaved, ClearAndCloseAskOnlyWhenTheSettingsChanged) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    auto* area = Control<QLineEdit>(w, QStringLiteral("TxbChikumei"));
    auto* clear = Control<QPushButton>(w, QStringLiteral("CmdClear"));

    bool asked = false;
    QPointer<QTimer> watch = Answer(QMessageBox::Cancel, &asked);
    clear->click(); // nothing typed yet: nothing to ask
    delete watch.data();
    EXPECT_FALSE(asked);

    area->setText(QStringLiteral("地区A"));
    Answer(QMessageBox::Cancel, &asked);
    clear->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(area->text(), QStringLiteral("地区A"));

    asked = false;
    Answer(QMessageBox::Cancel, &asked);
    w.close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(w.isVisible());

    asked = false;
    Answer(QMessageBox::Discard, &asked);
    clear->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(area->text(), QString());
}

} // namespace
