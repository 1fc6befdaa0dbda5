// The annual tables of one time-series file: a year range, calendar or fiscal
// years and the margins; "印刷(&P)" prints a sheet per year with data.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
struct CommonState;

class FrmWLPSet : public QDialog {
    Q_OBJECT
public:
    // currentFile: the file of the entry window's series kind, preset.
    explicit FrmWLPSet(CommonState& state, QWidget* parent = nullptr,
                       const QString& currentFile = {});

    // Prints; false when nothing was printed (cancelled, no data, fault).
    bool Print();
    // Prints to this PDF file instead of the chosen printer.
    void SetOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }

    // A two-digit year as typed: below 90 in the 2000s, 90-99 in the 1900s.
    static int FullYear(int typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Browse();
    void ChainFields();

    CommonState& state_;
    QString outputFile_;
    QLineEdit* TxtRainData_ = nullptr;
    std::array<QLineEdit*, 2> WakuNen_{};
    std::array<QRadioButton*, 2> OptNendo_{};
    QLineEdit* LftMgn_ = nullptr;
    QLineEdit* BtmMgn_ = nullptr;
    QPushButton* CmdRDF_ = nullptr;
    QPushButton* CmdPSetting_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QPushButton* CmdCansel_ = nullptr;
};
