// The private folder a workbook is made in before it is saved: one per save,
// removed when the save ends. Folders that a killed run left behind (its
// process gone, or older than a day) are removed when the next one is made.
#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class WorkbookScratch {
public:
    // Made in parent (the system's temporary folder when empty).
    explicit WorkbookScratch(const QString& parent = {});
    ~WorkbookScratch();
    WorkbookScratch(const WorkbookScratch&) = delete;
    WorkbookScratch& operator=(const WorkbookScratch&) = delete;

    bool IsValid() const;
    QString Path() const;
    QString ErrorString() const;

    // The name every such folder begins with.
    static QString Prefix();

private:
    QTemporaryDir dir_;
    std::unique_ptr<QLockFile> owner_; // held while the folder is in use
    QString error_;
};
