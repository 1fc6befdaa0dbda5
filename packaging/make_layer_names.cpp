// Writes the default layer-name list that the package installs:
//   make_layer_names FOLDER
// gives FOLDER/QLMITEM.TXT holding the built-in names, in the form the
// stratum editor reads and writes.
#include "plotsettings/LayerNameList.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_layer_names FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    if (const MaybeFileError error = SaveLayerNames(folder, BuiltInLayerNames())) {
        std::fprintf(stderr, "make_layer_names: %s: %s\n", qPrintable(error->path),
                     qPrintable(error->text));
        return 1;
    }
    return 0;
}
