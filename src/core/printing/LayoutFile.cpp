#include "printing/LayoutFile.h"

#include "common/InputBounds.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/StoredPath.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace {

// A Windows drive name ("C:\\...", "C:/...") is absolute on every system.
bool HasDriveLetter(const QString& name) {
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter();
}

bool IsAbsoluteName(const QString& name) {
    return !name.isEmpty() && (HasDriveLetter(name) || !QFileInfo(name).isRelative());
}

bool IsRelativeName(const QString& name) {
    return !name.isEmpty() && name != u"0" && !IsAbsoluteName(QString(name).replace(u'\\', u'/'));
}

} // namespace

SheetLayoutRead ReadLayout(const QString& path, SheetLayout start) {
    SheetLayoutRead read{std::move(start), std::nullopt};
    QString text;
    if ((read.error = ReadBoundedCp932File(path, InputKind::Layout, text))) return read;
    try {
        RecordReader r(text);
        for (SheetSlot& slot : read.layout.Slots) {
            slot.LeftMm = r.ReadSingle();
            slot.BottomMm = r.ReadSingle();
            const QString stored = r.ReadText();
            slot.FigureFile = ResolveStoredPath(path, stored);
            slot.Form = IsRelativeName(stored) ? SlotPathForm::Relative : SlotPathForm::AsIs;
        }
    } catch (const RecordFormatError& e) {
        read.error = FileError{path, e.Text()};
    } catch (const std::exception& e) {
        read.error = FileError{path, QString::fromLocal8Bit(e.what())};
    }
    return read;
}

QString StoredNameOf(const SheetSlot& slot, const QString& layoutFile) {
    const QString& file = slot.FigureFile;
    if (slot.Form == SlotPathForm::AsIs || !IsAbsoluteName(file)) return file;
    const QDir folder = QFileInfo(layoutFile).absoluteDir();
    const QString relative = folder.relativeFilePath(file);
    // Another drive has no relative name.
    if (!IsRelativeName(relative)) return file;
    const bool under = !relative.startsWith(QStringLiteral("../")) && relative != u"..";
    if (slot.Form == SlotPathForm::RelativeUnder && !under) return file;
    return relative;
}

MaybeFileError WriteLayoutFile(const SheetLayout& layout, const QString& path) {
    RecordWriter w;
    for (const SheetSlot& slot : layout.Slots) {
        w.WriteSingle(slot.LeftMm);
        w.WriteSingle(slot.BottomMm);
        w.WriteText(StoredNameOf(slot, path));
        w.EndLine();
    }
    return w.Save(path);
}

namespace {
QString MemoryPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(SheetMemoryFileName));
}
} // namespace

SheetLayoutRead OpenSheetMemory(const QString& programFolder) {
    const QString path = MemoryPath(programFolder);
    if (!QFileInfo::exists(path)) return {};
    SheetLayoutRead read = ReadLayout(path);
    if (read.error) read.layout = SheetLayout{};
    return read;
}

MaybeFileError SaveSheetMemory(const SheetLayout& layout, const QString& programFolder) {
    return WriteLayoutFile(layout, MemoryPath(programFolder));
}
