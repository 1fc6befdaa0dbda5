// The pelvaro desktop program: one common state and the launcher, which opens
// the files named on the command line in their jobs.
#include "state/CommonState.h"
#include "platform/HeapTuning.h"
#include "platform/RuntimeFolder.h"
#include "render/FontMapping.h"
#include "shell/CommandLineFiles.h"
#include "shell/ProductInfo.h"
#include "shell/ProgIndex.h"
#include "shell/ProgramIcon.h"
#include "shell/QtTranslation.h"
#include "shell/SystemEnvironment.h"

#include <QApplication>
#include <QDir>
#include <memory>

int main(int argc, char** argv) {
    KeepLargeBuffersForReuse();
    // Qt warns at every start when the session gives no runtime folder: it is
    // handed the private one it would fall back to.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        if (const QString folder = MakePrivateRuntimeFolder(QDir::tempPath()); !folder.isEmpty())
            qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductTitle()); // names the per-user data folder
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's dialogs and buttons in Japanese, before the first window is made.
    InstallJapaneseQtTexts(app);
    InstallJapaneseFontSubstitutes();
    // The windows of the program are drawn in the Japanese proportional font.
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(9.75);
    QApplication::setFont(font);

    // The one state of the run, handed to every window.
    auto state = std::make_unique<CommonState>();
    ProgIndex launcher(*state, SystemStartupEnvironment());
    launcher.show();
    OpenFilesOnceStarted(launcher, *state, QApplication::arguments().mid(1));
    return app.exec();
}
