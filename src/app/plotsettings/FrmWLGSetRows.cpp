// The twenty working file rows, the ten shown at a time, and their samples.
#include "plotsettings/FrmWLGSet.h"

#include "state/CommonState.h"
#include "common/Numbers.h"
#include "plotsettings/RowStyleSample.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace SeriesPlotInput;

// filling_ stops the row handlers from writing the loaded values back into rows_. The earlier
// value is restored rather than cleared, so a call made during a fill leaves it set. Labels are
// 1-based, so row 0 of page 1 reads 11. A colour index or mark missing from its list is shown as
// edit text. The samples are drawn once, after all the rows are loaded.
void FrmWLGSet::ShowPage(int page) {
    const bool wasFilling = filling_;
    filling_ = true;
    page_ = page;
    const StyleTables& styles = state_.Styles;
    for (int i = 0; i < ShownRows; ++i) {
        const SeriesPlotRow& row = rows_[std::size_t(page * ShownRows + i)];
        FileRow& shown = fileRows_[std::size_t(i)];
        shown.LblNo->setText(QString::number(page * ShownRows + i + 1));
        shown.TxbFname->setText(row.DataFile);
        shown.TxbFname->selectAll();
        shown.CmbSensyu->setCurrentIndex(std::clamp(row.LineStyle, 0, 5));
        if (row.ColorIndex >= 0 && row.ColorIndex < int(styles.ColorNames.size()))
            shown.CmbColor->setCurrentIndex(row.ColorIndex);
        else
            shown.CmbColor->setEditText(QString::number(row.ColorIndex));
        shown.TxtFutosa->setText(QString::number(row.Width));
        shown.ChkSakuzu->setChecked(row.Draw != 0);
        const int mark = shown.CmbMark->findText(row.Mark);
        if (mark >= 0)
            shown.CmbMark->setCurrentIndex(mark);
        else
            shown.CmbMark->setEditText(row.Mark);
        shown.TxtOkisa->setText(FormatNumber(row.MarkSize, u"0.0"));
    }
    filling_ = wasFilling;
    DrawRowSamples();
    fileRows_[0].TxbFname->setFocus();
}

// Line style, colour and mark choices only redraw samples and are not written into rows_. They
// must be taken from the old page before ShowPage overwrites the boxes, or they are lost.
void FrmWLGSet::SwitchPage(int page) {
    if (page == page_) return;
    TakeShownStyles();
    ShowPage(page);
}

// Path, width, mark size and Draw need no taking here, because their handlers store them as they
// change.
void FrmWLGSet::TakeShownStyles() {
    for (int i = 0; i < ShownRows; ++i) {
        SeriesPlotRow& row = rows_[std::size_t(page_ * ShownRows + i)];
        const FileRow& shown = fileRows_[std::size_t(i)];
        row.LineStyle = LineStyleOf(shown.CmbSensyu->currentText());
        row.ColorIndex = ColorIndexOf(shown.CmbColor->currentText());
        row.Mark = shown.CmbMark->currentText();
    }
}

void FrmWLGSet::DrawRowSamples() {
    // A row without a file shows an empty picture.
    RowStyle none;
    none.LineStyle = 5;
    none.Mark = QStringLiteral("なし");
    for (const FileRow& shown : fileRows_) {
        if (shown.TxbFname->text().isEmpty()) {
            shown.PicSampl->SetStyle(none);
            continue;
        }
        RowStyle style;
        style.LineStyle = LineStyleOf(shown.CmbSensyu->currentText());
        const double width = RoundHalfEven(ValueOf(shown.TxtFutosa->text()));
        style.Width = width == 0 ? 1 : int(std::clamp(width, -32768.0, 32767.0));
        style.ColorIndex = ColorIndexOf(shown.CmbColor->currentText());
        style.Mark = shown.CmbMark->currentText();
        style.MarkSize = float(ValueOf(shown.TxtOkisa->text()));
        shown.PicSampl->SetStyle(style);
    }
}
