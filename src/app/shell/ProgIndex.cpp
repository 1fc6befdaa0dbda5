#include "shell/ProgIndex.h"

#include "state/CommonState.h"
#include "state/Settings.h"
#include "common/ShowFileError.h"
#include "gauge/STRmain.h"
#include "plotsettings/FrmWLGSet.h"
#include "printing/FrmMatomete.h"
#include "printing/PaperSetup.h"
#include "series/WLdata.h"
#include "shell/ProductInfo.h"
#include "shell/ProgramIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const std::array<QString, ProgIndex::ButtonCount>& Captions() {
    static const std::array<QString, ProgIndex::ButtonCount> captions = {
        QStringLiteral("パイプ歪計 入力～作図　(&S)"),
        QStringLiteral("孔内傾斜計 入力～作図　(&I)"),
        QStringLiteral("水位、降水量(&W)"),
        QStringLiteral("その他時系列(&T)"),
        QStringLiteral("時系列データ作図　　(&G)"),
        QStringLiteral("終　　　了　(&Q)"),
        QStringLiteral("複数図を１枚に作図(&C)"),
    };
    return captions;
}

// Top to bottom: the jobs, the sheet, and exit last.
constexpr std::array<int, ProgIndex::ButtonCount> VisualOrder = {0, 1, 2, 3, 4, 6, 5};

} // namespace

ProgIndex::ProgIndex(CommonState& state, const StartupEnvironment& environment, QWidget* parent)
    : QWidget(parent), state_(state) {
    // Start-up reports nothing: without a readable settings file the built-in
    // values stay in place.
    startupError_ = RunStartup(state_, environment, &limitsMessage_);
    // A remembered printer that is gone is told once the launcher is up.
    if (environment.applyPrinterChoice && state_.NewPrinterHandling == 1)
        printerNotice_ = MissingPrinterMessage(state_);

    setObjectName(QStringLiteral("ProgIndex"));
    setWindowTitle(ProductTitle());
    setWindowIcon(ProgramIcon());

    QFont buttonFont(QStringLiteral("ＭＳ Ｐゴシック"));
    buttonFont.setPointSizeF(14.25);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int index = 0; index < ButtonCount; ++index) {
        auto* button = new QPushButton(Captions()[index], this);
        button->setObjectName(QStringLiteral("CmdIndex[%1]").arg(index));
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        button->setMinimumSize(320, 44);
        connect(button, &QPushButton::clicked, this, [this, index] { CmdIndexClick(index); });
        CmdIndex_[index] = button;
    }
    for (int index : VisualOrder)
        layout->addWidget(CmdIndex_[index]);
    QWidget::setTabOrder(CmdIndex_[VisualOrder[0]], CmdIndex_[VisualOrder[1]]);
    for (std::size_t i = 1; i + 1 < VisualOrder.size(); ++i)
        QWidget::setTabOrder(CmdIndex_[VisualOrder[i]], CmdIndex_[VisualOrder[i + 1]]);

    // Esc presses the cancel button (the time-series figure), as a click would;
    // nothing happens while that button is disabled.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { CmdIndex_[CancelButton]->click(); });
}

void ProgIndex::CmdIndexClick(int index) {
    // Both gauge jobs share one window and its data set: while it is open, a
    // gauge button brings it to the front and leaves its job as it is.
    if ((index == 0 || index == 1) && gaugeWindow_) {
        gaugeWindow_->showNormal();
        gaugeWindow_->raise();
        gaugeWindow_->activateWindow();
        return;
    }
    if ((index == 2 || index == 3) && seriesWindow_) {
        // One entry window edits the series; the open one comes to the front
        // with its kind and data as they are.
        seriesWindow_->raise();
        seriesWindow_->activateWindow();
        return;
    }
    ChooseJob(state_, index);
    switch (index) {
    case ExitButton:
        close();
        break;
    case 0: {
        STRmain window(state_, this);
        gaugeWindow_ = &window;
        window.exec();
        break;
    }
    case 1: {
        auto* window = new STRmain(state_, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        gaugeWindow_ = window;
        window->show();
        break;
    }
    case 4:
        // The time-series plot settings stay open beside the launcher; a second
        // click brings the open window to the front.
        if (!seriesPlotWindow_) {
            seriesPlotWindow_ = new FrmWLGSet(state_, this);
            seriesPlotWindow_->setWindowFlag(Qt::Window);
            seriesPlotWindow_->setAttribute(Qt::WA_DeleteOnClose);
            seriesPlotWindow_->setModal(false);
        }
        seriesPlotWindow_->show();
        seriesPlotWindow_->raise();
        seriesPlotWindow_->activateWindow();
        break;
    case 2:
    case 3: {
        auto* window = new WLdata(state_, this);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        seriesWindow_ = window;
        window->show();
        break;
    }
    case SheetButton:
        // One layout window, modeless: a second click brings it to the front.
        if (!layoutWindow_) {
            layoutWindow_ = new FrmMatomete(state_, this);
            layoutWindow_->setAttribute(Qt::WA_DeleteOnClose);
        }
        layoutWindow_->show();
        layoutWindow_->raise();
        layoutWindow_->activateWindow();
        break;
    default:
        break;
    }
}

WLdata* ProgIndex::SeriesWindow() const {
    return seriesWindow_.data();
}

void ProgIndex::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (!printerNotice_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            QMessageBox::information(this, QStringLiteral("プリンタ設定"), printerNotice_);
        });
    if (const QScreen* screen =
            this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Limits of the settings file that the memory cannot hold were replaced
    // by the built-in ones; the user learns it once the launcher is up.
    if (!limitsMessage_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            QMessageBox::warning(this, QStringLiteral("メモリのオーバーフロー"), limitsMessage_);
        });
}

void ProgIndex::closeEvent(QCloseEvent* event) {
    // The settings file keeps the values of the end of the run; a failed save
    // is told but does not keep the program open.
    if (const MaybeFileError error = WriteSettings(state_)) ShowFileError(this, *error);
    event->accept();
}
