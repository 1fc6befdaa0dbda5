// All-data printing: the file, period and margins of a measurement record;
// "描画(&P)" lists it in the data-sheet window.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
struct CommonState;

class FrmDListSet : public QDialog {
    Q_OBJECT
public:
    // currentFile: the file of the entry window's series (may be empty); that
    // series is listed as it stands in the window when this file is chosen.
    explicit FrmDListSet(CommonState& state, QWidget* parent = nullptr,
                         const QString& currentFile = {});

    // The period of a window opened on `today`: the calendar year, or from
    // January to March the fiscal year that ends then.
    static std::array<QDate, 2> DefaultPeriod(const QDate& today);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Browse();
    void Show();
    bool TakeDate(int index);
    void ChainFields();

    CommonState& state_;
    QString currentFile_;
    QLineEdit* TxtRainData_ = nullptr;
    std::array<QLineEdit*, 2> WakuNen_{};
    QLineEdit* LftMgn_ = nullptr;
    QLineEdit* BtmMgn_ = nullptr;
    QPushButton* CmdRDF_ = nullptr;
    QPushButton* CmdPSetting_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QPushButton* CmdCansel_ = nullptr;
};
