// The small picture beside a series file row that shows how its curve will
// look: a line in the row's style, width and colour with the row's mark on it.
#pragma once

#include "common/StyleTables.h"

#include <QString>
#include <QWidget>
#include <optional>

struct SeriesRowSampleStyle {
    int LineStyle = 0;   // 0-5
    int Width = 1;       // pixels
    int ColorIndex = 0;  // palette index
    QString Mark;        // "なし" draws no mark
    double MarkSize = 0; // points; 0 or less keeps the picture's font size

    bool operator==(const SeriesRowSampleStyle&) const = default;
};

class SeriesRowSample : public QWidget {
    Q_OBJECT
public:
    SeriesRowSample(const StyleTables& styles, QWidget* parent = nullptr);

    // Draws the sample, or clears the picture with nullopt.
    void SetStyle(const std::optional<SeriesRowSampleStyle>& style);
    const std::optional<SeriesRowSampleStyle>& Style() const { return style_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StyleTables& styles_;
    std::optional<SeriesRowSampleStyle> style_;
};
