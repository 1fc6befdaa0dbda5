// The annual tables of one time-series file: a year range, calendar or fiscal
// years and the margins; "印刷(&P)" prints a sheet per year with data,
// "Excel 出力(&X)" saves them as a workbook with a sheet per year.
#pragma once

#include "reports/AnnualTable.h"

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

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
    // Saves the tables as a workbook after the save dialog; false when
    // nothing was saved (no data, cancelled, fault told).
    bool SaveWorkbookClick();
    // Prints to this PDF file instead of the chosen printer.
    void SetOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }

    // A two-digit year as typed: below 90 in the 2000s, 90-99 in the 1900s.
    static int FullYear(int typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The series of the file and its tables of the chosen years with data;
    // nullopt, after the user was told, when there are none.
    struct Tables {
        AnnualSeries Series;
        std::vector<AnnualTable> Years;
    };
    std::optional<Tables> ReadTables();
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
    QPushButton* CmdExcel_ = nullptr;
    QPushButton* CmdCansel_ = nullptr;
};
