// The launcher, the program's first and main window: runs the start-up, offers
// the jobs with its seven buttons and writes the settings file when it closes.
#pragma once

#include "common/FileError.h"
#include "state/Startup.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <array>

struct CommonState;
class FrmWLGSet;
class QPushButton;
class STRmain;
class WLdata;

class ProgIndex : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 7;
    static constexpr int CancelButton = 4; // pressed by Esc
    static constexpr int ExitButton = 5;
    static constexpr int SheetButton = 6;

    // Runs the start-up on state with the given environment.
    ProgIndex(CommonState& state, const StartupEnvironment& environment, QWidget* parent = nullptr);

    QPushButton* Button(int index) const { return CmdIndex_[index]; }
    // The open time-series entry window, if any.
    WLdata* SeriesWindow() const;
    // The settings file's read error of the start-up; start-up shows nothing.
    const MaybeFileError& StartupError() const { return startupError_; }
    // Why limits of the settings file fell back to the built-in ones (shown
    // when the launcher first appears); empty when they fit the memory.
    const QString& LimitsMessage() const { return limitsMessage_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CmdIndexClick(int index);

    CommonState& state_;
    MaybeFileError startupError_;
    QString limitsMessage_;
    QString printerNotice_;
    QPointer<QDialog> layoutWindow_; // the multi-figure layout, while open
    std::array<QPushButton*, ButtonCount> CmdIndex_{};
    QPointer<FrmWLGSet> seriesPlotWindow_; // modeless, one at a time
    QPointer<WLdata> seriesWindow_;        // modeless, one at a time
    bool centred_ = false;
    QPointer<STRmain> gaugeWindow_; // the gauge entry window while it is open
};
