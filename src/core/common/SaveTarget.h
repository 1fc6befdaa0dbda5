// The file a save replaces, as the file system sees it under the name's bytes:
// what may be saved there, where its temporary files go, and which of them an
// earlier save left behind. The save routines and the batch share it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct SaveTarget {
    QString file;   // the file to replace: the path given, or the file its link names
    QString prefix; // file up to and with its last separator ("" for a bare name)
    QString name;   // the last part of file
    bool exists = false;
    // Of the file when it exists, of its folder otherwise: together with the
    // name they tell whether two saves would write one file.
    quint64 device = 0;
    quint64 inode = 0;
    // Of the existing file.
    unsigned mode = 0;
    unsigned owner = 0;
    unsigned group = 0;

    bool SameFileAs(const SaveTarget& other) const;
};

// Looks at path and fills target; otherwise says, in the user's words, why a
// save there cannot be made.
std::optional<QString> CheckSaveTarget(const QString& path, SaveTarget& target);

// The part of the temporary names beside a file called name, before ".XXXXXX":
// the name itself, or, when the temporary name would pass the 255 bytes a name
// may have, the name with its stem shortened by whole characters.
QString TempBaseOf(const QString& name);
constexpr int TempSuffixLength = 6;
// A temporary name beside name: TempBaseOf(name), a dot and TempSuffixLength
// ASCII letters or digits.
bool IsTempNameOf(const QString& entry, const QString& name);

// True when the leftover at path was last written more than a day ago: no
// save still running writes it then.
bool IsStaleLeftover(const QString& path);
