#include "shell/FrmHelp.h"

#include "state/CommonState.h"
#include "common/ProgramFolder.h"
#include "common/ShowFileError.h"
#include "common/TextFile.h"
#include "shell/ProductInfo.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

MaybeFileError UsageText(const QString& programFolder, QString& text) {
    text.clear();
    const QString path = FindProgramFile(programFolder, QLatin1String(UsageFileName));
    if (path.isEmpty()) {
        text = QStringLiteral(
            "STRreadme.txtファイルがありません。\r\n"
            "Pelvaro.exeと同じフォルダにSTRreadme.txtファイルをコピーしてください。");
        return std::nullopt;
    }
    QString content;
    if (auto error = ReadCp932File(path, content)) return error;
    // Line by line, whatever line ends the file has; each line gets CR LF.
    qsizetype pos = 0;
    while (pos < content.size()) {
        qsizetype end = pos;
        while (end < content.size() && content[end] != QLatin1Char('\r') &&
               content[end] != QLatin1Char('\n'))
            ++end;
        text += QStringView(content).mid(pos, end - pos);
        text += QLatin1String("\r\n");
        pos = end;
        if (pos < content.size() && content[pos] == QLatin1Char('\r')) ++pos;
        if (pos < content.size() && content[pos] == QLatin1Char('\n')) ++pos;
    }
    return std::nullopt;
}

FrmHelp::FrmHelp(CommonState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("FrmHelp"));
    setModal(true);
    setWindowTitle(ProductTitle() + QStringLiteral("の使用方法"));

    TxbHelpStr_ = new QPlainTextEdit(this);
    TxbHelpStr_->setObjectName(QStringLiteral("TxbHelpStr"));
    TxbHelpStr_->setReadOnly(true);
    TxbHelpStr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxbHelpStr_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont(QStringLiteral("ＭＳ ゴシック"));
    textFont.setPointSizeF(10.5);
    TxbHelpStr_->setFont(textFont);

    Command1_ = new QPushButton(QStringLiteral("閉じる(&Q)"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TxbHelpStr_);
    layout->addLayout(buttons);
    resize(720, 520);

    state_.ErrorFileName = state_.ProgramFolder + QLatin1String(UsageFileName);
    QString text;
    loadError_ = UsageText(state_.ProgramFolder, text);
    TxbHelpStr_->setPlainText(text);
}

void FrmHelp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The file error is told once the window stands, so that it has its parent.
    if (loadError_) {
        const FileError error = *loadError_;
        loadError_.reset();
        QTimer::singleShot(0, this, [this, error] { ShowFileError(this, error); });
    }
}
