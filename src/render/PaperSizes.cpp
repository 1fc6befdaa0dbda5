#include "PaperSizes.h"

#include <QSizeF>
#include <array>
#include <utility>

QPageSize PageSizeOfPaperCode(int code) {
    switch (code) {
    case 12:
        return QPageSize(QPageSize::JisB4);
    case 13:
        return QPageSize(QPageSize::JisB5);
    // Folio, 8½ × 13 in, has no id of its own.
    case 14:
        return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"));
    // Quarto, 215 × 275 mm.
    case 15:
        return QPageSize(QSizeF(215, 275), QPageSize::Millimeter, QStringLiteral("Quarto"));
    default:
        break;
    }
    if (code >= 1 && code <= 11) {
        const QPageSize::PageSizeId id = QPageSize::id(code);
        if (id != QPageSize::Custom) return QPageSize(id);
    }
    return QPageSize(QPageSize::A4);
}

namespace {

const std::array<std::pair<const char*, int>, 13>& PaperNames() {
    static const std::array<std::pair<const char*, int>, 13> names = {{
        {"LETTER", 1},
        {"TABLOID", 3},
        {"LEDGER", 4},
        {"LEGAL", 5},
        {"STATEMENT", 6},
        {"EXECUTIVE", 7},
        {"A3", 8},
        {"A4", 9},
        {"A5", 11},
        {"B4", 12},
        {"B5", 13},
        {"FOLIO", 14},
        {"QUARTO", 15},
    }};
    return names;
}

} // namespace

std::optional<int> PaperCodeOfName(const QString& name) {
    const auto& names = PaperNames();
    const QString upper = name.trimmed().toUpper();
    for (const auto& [text, code] : names)
        if (upper == QLatin1String(text)) return code;
    bool ok = false;
    const int code = upper.toInt(&ok);
    if (ok && code >= 1 && code <= 15) return code;
    return std::nullopt;
}

int PaperCodeOfPageSize(const QPageSize& size) {
    if (!size.isValid()) return 0;
    const int id = size.windowsId();
    if (id >= 1 && id <= 15) return id;
    // Folio and sizes given only by their dimensions.
    for (int code = 1; code <= 15; ++code)
        if (PageSizeOfPaperCode(code).isEquivalentTo(size)) return code;
    return 0;
}

QString PaperNameOf(const QPageSize& size) {
    const int code = PaperCodeOfPageSize(size);
    for (const auto& [text, known] : PaperNames())
        if (known == code) {
            const QString name = QString::fromLatin1(text);
            return name.size() <= 2 ? name : name.left(1) + name.mid(1).toLower();
        }
    return size.name();
}
