// Workbooks read back by an independent reader: tests/support/read_workbook.py
// run by the system's python3 with openpyxl, its answer taken from JSON.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <optional>
#include <vector>

struct ReadCell {
    QChar type; // 'n' number, 'd' date, 's' text
    QJsonValue value; // a date as "yyyy-MM-ddTHH:mm:ss"
    QString format;
    QString font;
    bool bold = false;
};

struct ReadSheet {
    QString name;
    QString freeze; // the top-left cell of the scrolled part ("A4"), empty when none
    std::vector<std::vector<std::optional<ReadCell>>> rows;

    const ReadCell* At(std::size_t row, std::size_t column) const {
        if (row >= rows.size() || column >= rows[row].size() || !rows[row][column]) return nullptr;
        return &*rows[row][column];
    }
};

// The sheets of the workbook, or nullopt with the reader's complaint in why.
inline std::optional<std::vector<ReadSheet>> ReadWorkbook(const QString& path, QString& why) {
    QProcess p;
    p.start(QStringLiteral(PELVARO_SYSTEM_PYTHON),
            {QStringLiteral(PELVARO_SOURCE_DIR "/tests/support/read_workbook.py"), path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        why = QStringLiteral(PELVARO_SYSTEM_PYTHON) + QStringLiteral(": ") + p.errorString() +
              u' ' + QString::fromUtf8(p.readAllStandardError());
        return std::nullopt;
    }
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    std::vector<ReadSheet> sheets;
    for (const QJsonValue& s : root[QStringLiteral("sheets")].toArray()) {
        const QJsonObject o = s.toObject();
        ReadSheet sheet{o[QStringLiteral("name")].toString(), o[QStringLiteral("freeze")].toString(),
                        {}};
        for (const QJsonValue& r : o[QStringLiteral("rows")].toArray()) {
            std::vector<std::optional<ReadCell>> row;
            for (const QJsonValue& c : r.toArray()) {
                if (c.isNull()) {
                    row.emplace_back();
                    continue;
                }
                const QJsonObject cell = c.toObject();
                row.push_back(ReadCell{cell[QStringLiteral("t")].toString().front(),
                                       cell[QStringLiteral("v")],
                                       cell[QStringLiteral("f")].toString(),
                                       cell[QStringLiteral("font")].toString(),
                                       cell[QStringLiteral("b")].toBool()});
            }
            sheet.rows.push_back(std::move(row));
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
