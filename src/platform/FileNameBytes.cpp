#include "FileNameBytes.h"

#include <QFile>

QString FileNameFromBytes(QByteArrayView bytes) {
    return QFile::decodeName(bytes.toByteArray());
}

QByteArray FileNameToBytes(const QString& name) {
    return QFile::encodeName(name);
}
