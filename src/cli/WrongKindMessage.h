// The message of a job given a file of the wrong kind.
#pragma once

#include "common/FileKinds.h"

#include <QString>

namespace cli {

// "水位データファイルです。calc で扱えるのはパイプ歪計・孔内傾斜計のデータファイル
// (.STE/.TLE) です": the message for a file of family `found` given to a job
// that takes `expected` (a text such as FamilyName + FamilyExtensions).
QString WrongKindMessage(FileFamily found, const char* job, const QString& expected);

} // namespace cli
