#include "common/ShowReadCut.h"

#include <QMessageBox>

void ShowReadCut(QWidget* parent, const QString& path, const ReadCut& cut,
                 const DataLimits& limits) {
    if (!cut.Any()) return;
    QMessageBox::warning(parent, QStringLiteral("メモリのオーバーフロー"),
                         path + QStringLiteral("\n") + ReadCutMessage(cut, limits));
}
