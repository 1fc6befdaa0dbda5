// The time-series plot settings window ("作図書式設定"): up to twenty series
// files with their line styles, the Y axis, the time frame, legend, rain bars
// and figure name of a time-series figure; its plot file is opened and saved
// here, and the figure is drawn from here. Modeless from the launcher, modal
// from the time-series entry window.
#pragma once

#include "common/Job.h"
#include "plotsettings/SeriesPlotInput.h"
#include "plotsettings/SeriesPlotSettings.h"

#include <QDialog>
#include <array>
#include <optional>

struct CommonState;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class FormKeyboard;
class QPushButton;
class QRadioButton;
class RowStyleSample;

class FrmWLGSet : public QDialog {
    Q_OBJECT
public:
    static constexpr int ShownRows = 10;
    static constexpr int RowCount = 20;

    explicit FrmWLGSet(CommonState& state, QWidget* parent = nullptr);
    ~FrmWLGSet() override;

    // The twenty rows as the window holds them (the shown page's line style,
    // colour and mark are taken in on a page switch or when stored).
    const std::array<SeriesPlotRow, RowCount>& WorkingRows() const { return rows_; }
    int Page() const { return page_; }

    // Opens the plot file as 開く does once its dialog has chosen it.
    void OpenSettingsFile(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct FileRow {
        QLabel* LblNo = nullptr;
        QLineEdit* TxbFname = nullptr;
        RowStyleSample* PicSampl = nullptr;
        QComboBox* CmbSensyu = nullptr;
        QComboBox* CmbColor = nullptr;
        QLineEdit* TxtFutosa = nullptr;
        QComboBox* CmbMark = nullptr;
        QLineEdit* TxtOkisa = nullptr;
        QCheckBox* ChkSakuzu = nullptr;
    };

    // Building (FrmWLGSet.cpp).
    void BuildControls();
    QWidget* BuildAxisFrame();
    QWidget* BuildTickFrame();
    QWidget* BuildTimeFrame();
    QWidget* BuildFileFrame();
    QWidget* BuildLegendFrame();
    QWidget* BuildFigureNameFrame();
    QWidget* BuildButtons();
    void SetTabOrder();
    void ConnectEditing();

    // New, store and fill (FrmWLGSetStore.cpp).
    void NewData();
    void UpdateAxisLabels();
    // The settings the window shows, or nullopt after telling the user why
    // they cannot be drawn (the field in question gets the focus).
    std::optional<SeriesPlotSettings> StoreChecked();
    SeriesPlotSettings Collect();
    void Commit(const SeriesPlotSettings& settings);
    void Fill();
    void CorrectField(QWidget* field);
    void CorrectLogRangeAfterLeaving(SeriesPlotInput::RangeBox left);
    void SetCaption(const QString& path);

    // File rows and pages (FrmWLGSetRows.cpp).
    void ShowPage(int page);
    void SwitchPage(int page);
    void TakeShownStyles();
    void DrawRowSamples();

    // Commands (FrmWLGSetCommands.cpp).
    void CmdOKClick();
    void CmdDataListClick();
    void CmdOpenClick();
    void CmdSaveClick(int index) { SaveSettings(index); }
    bool SaveSettings(int index);
    // Before the settings go (クリア, 開く, 終了): false when the user stays with them.
    bool ChangesSavedOrDropped();
    void CmdFsansyoClick();
    void CmdRDFClick();
    void ShowPreview();
    QString AskOpenPath(const QStringList& filters);
    QString AskSavePath();

    // Keyboard chains and focus (FrmWLGSetKeys.cpp).
    void BuildKeyboard();
    void FocusField(QWidget* field);
    QWidget* ChainField(QWidget* field) const;
    void FocusChanged(QWidget* old, QWidget* now);
    QWidget* RefusedField(SeriesPlotInput::Field field) const;

    CommonState& state_;
    // The job the window was opened for: 4 from the launcher, 2 or 3 from the
    // time-series entry window.
    Job job_ = Job::SeriesFigure;
    std::array<SeriesPlotRow, RowCount> rows_;
    int page_ = 0;
    int lastPathRow_ = 0;
    bool newData_ = true; // the caption reads "新規データ": Overwrite asks for a name
    SeriesPlotSettings saved_; // the settings as last opened, started or saved
    bool filling_ = false;

    QLineEdit* TxbChikumei_ = nullptr;
    std::array<QRadioButton*, 2> OptYjiku_{};
    QButtonGroup* axisGroup_ = nullptr;
    QCheckBox* ChkZeroExst_ = nullptr;
    QLineEdit* TxbYname_ = nullptr;
    QLineEdit* TxbYunit_ = nullptr;
    std::array<QLineEdit*, 2> TxbYhani_{};
    std::array<QLabel*, 2> rangeUnit_{};
    QLabel* scaleLine_ = nullptr;
    QLineEdit* TxbYScl_ = nullptr;
    std::array<QComboBox*, 4> CmbMemori_{};
    std::array<QLabel*, 3> tickUnit_{};
    std::array<QLineEdit*, 2> WakuNen_{};
    std::array<QLineEdit*, 2> WakuTuki_{};
    QLineEdit* TxbScl_ = nullptr;
    QLineEdit* LftMgn_ = nullptr;
    QLineEdit* BtmMgn_ = nullptr;
    std::array<FileRow, ShownRows> fileRows_{};
    QPushButton* CmdFsansyo_ = nullptr;
    std::array<QRadioButton*, 2> OptNoChg_{};
    std::array<QRadioButton*, 5> OptHanrei_{};
    QButtonGroup* legendGroup_ = nullptr;
    QCheckBox* ChkHretu_ = nullptr;
    QLineEdit* TxtRainData_ = nullptr;
    QPushButton* CmdRDF_ = nullptr;
    QCheckBox* ChkRainDrw_ = nullptr;
    QPlainTextEdit* ZuBan1_ = nullptr;
    QCheckBox* ChkZuIchi_ = nullptr;
    QLineEdit* WZuFSize_ = nullptr;
    QPushButton* CmdClear_ = nullptr;
    QPushButton* CmdOpen_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QPushButton* CmdDataList_ = nullptr;
    std::array<QPushButton*, 2> CmdSave_{};
    QPushButton* CmdPSetting_ = nullptr;
    QPushButton* CmdCansel_ = nullptr;
    QMetaObject::Connection focusWatch_; // the application's focus changes
    FormKeyboard* keys_ = nullptr;
};
