// The layer names the stratum editor offers, most recently used first, kept
// in QLMITEM.TXT in the program folder (one quoted name per line).
#pragma once

#include "common/FileError.h"

#include <QString>
#include <QStringList>

inline constexpr int MaxLayerNames = 20;

// The ten names a new list starts with.
QStringList BuiltInLayerNames();

// The list file of the program folder (an existing one found in any case).
QString LayerNameFilePath(const QString& programFolder);

// The list an installed program ships as every user's first list; empty when
// there is none.
QString ShippedLayerNameFile();

// Reads at most twenty names. A missing file is first created with the names
// of the shipped list, or the built-in names when there is no readable one;
// when that fails these names are used and the error returned. A read error
// keeps the names read before it.
MaybeFileError LoadLayerNames(const QString& programFolder, QStringList& names,
                              const QString& shippedList = ShippedLayerNameFile());

// Writes the non-empty names, one per line, atomically. A name holding a
// double quote cannot be stored in the file and is left out.
MaybeFileError SaveLayerNames(const QString& programFolder, const QStringList& names);

// A name box left with text: unless the text is empty or already first, it
// becomes the first name, its former copy leaves the list, and without such
// a copy the list keeps at most twenty names. True when the list changed.
bool PromoteLayerName(QStringList& names, const QString& text);
