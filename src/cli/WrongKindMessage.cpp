/*
 * Builds the refusal text naming a file's family and what the job accepts.
 */
#include "WrongKindMessage.h"

namespace cli {

QString WrongKindMessage(FileFamily found, const char* job, const QString& expected) {
    return QStringLiteral("%1です。%2 で扱えるのは%3です")
        .arg(FamilyName(found), QLatin1String(job), expected);
}

} // namespace cli
