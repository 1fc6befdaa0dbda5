// Where the program keeps its own files (settings, usage text, lists): the
// folder of the executable, or the per-user data folder when that is read-only
// or the program is installed; and where an installed program finds the
// read-only files it ships with (share/pelvaro beside its bin folder).
#pragma once

#include <QString>

// The folder of the running executable, ending with "/".
QString ExecutableFolder();

// The folder of the read-only files of an installed program for its
// executable folder: ../share/pelvaro, ending with "/"; empty when there is
// none (the program runs from the folder it was built in).
QString InstalledDataFolder(const QString& executableFolder);

// The program folder for an executable folder, ending with "/": the folder
// itself when files can be created in it and the program is not installed,
// else the per-user application data folder (created when missing). An
// installed program never writes beside its executable, not even as root.
QString ChooseProgramFolder(const QString& executableFolder);

// The path of the file whose name equals name without regard to case, found in
// folder (an exact match first); empty when there is none.
QString FindFileNoCase(const QString& folder, const QString& name);

// A file shipped with the program: looked up in the program folder, then in
// the executable's folder, which differ when the latter is read-only, then in
// the installed program's shared folder.
QString FindProgramFile(const QString& programFolder, const QString& name);
QString FindProgramFileFrom(const QString& programFolder, const QString& executableFolder,
                            const QString& name);

// A file the installed program ships in its shared folder; empty when the
// program is not installed or ships no such file.
QString FindShippedFile(const QString& name);
