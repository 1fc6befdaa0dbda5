// File names as the file system holds them. On Linux a name is bytes, and not
// every name is valid in the locale (files from older Japanese systems carry
// CP932 bytes): such bytes are kept in the QString as U+DC80 + byte, so that a
// name read from the command line or a folder is opened and saved under the
// very bytes it had. On Windows names are UTF-16 and pass unchanged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The name of bytes as the program holds it.
QString FileNameFromBytes(QByteArrayView bytes);
// The bytes the file system is given for a name the program holds.
QByteArray FileNameToBytes(const QString& name);
