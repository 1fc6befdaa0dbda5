#include "gauge/GaugeFileFormat.h"

#include "common/InputBounds.h"


GaugeLayout GaugeLayoutOf(const QString& first) {
    if (first == u"STR002" || first == u"TIL002") return GaugeLayout::Version2;
    if (first == u"STR001" || first == u"TIL001") return GaugeLayout::Version1;
    if (first == u"DST" || first == u"ICL") return GaugeLayout::TextExport;
    if (first == u"kei" || first == u"KEI") return GaugeLayout::OldInclinometer;
    return GaugeLayout::OldStrain;
}

QString UpperExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return QString();
    return path.mid(dot + 1).toUpper();
}

int GaugeInstrumentOfFile(const QString& path) {
    // Only the tag is read: the job reads the whole file once, after this.
    const QString first = FirstItemOfFile(path);
    if (first.startsWith(u"TIL") || first == u"ICL" || first == u"kei" || first == u"KEI")
        return 1;
    if (first.startsWith(u"STR") || first == u"DST") return 0;
    const QString ext = UpperExtension(path);
    return ext == u"TLE" || ext == u"TIC" ? 1 : 0;
}
