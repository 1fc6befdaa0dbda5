// Whole-file reading and atomic writing of CP932 text files.
#pragma once

#include "common/AtomicSave.h"
#include "common/FileError.h"

#include <QByteArrayView>
#include <QString>

// Reads the file and decodes it from CP932. A missing or unreadable file is an error.
MaybeFileError ReadCp932File(const QString& path, QString& text);

// Encodes text to CP932 and saves it atomically; a character CP932 cannot hold
// fails the save (the error names it) and leaves the old file untouched.
MaybeFileError SaveCp932File(const QString& path, QStringView text);
