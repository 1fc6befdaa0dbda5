// Pictures of the window for a person to look at: every kind, empty and with
// its sample file. Runs only when PELVARO_SHOTS names a folder.
#include "WLdataFixture.h"

namespace {

TEST_F(WLdataWindow, PicturesOfEveryKind) {
    const QString folder = qEnvironmentVariable("PELVARO_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "PELVARO_SHOTS not set";
    const char* samples[] = {"BV-1.WLE", "BV-1.RDF", "EX-1.TDE"};
    for (int kind = 0; kind < 3; ++kind) {
        Open(kind == SeriesRain ? SeriesWaterLevel : kind);
        if (kind == SeriesRain) Click(Find<QRadioButton>("OptWR[1]"));
        window->grab().save(QStringLiteral("%1/kind%2-empty.png").arg(folder).arg(kind));
        ChoosePath(QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + samples[kind]);
        Action("mnuOpen")->trigger();
        QApplication::processEvents(); // the layout follows the new captions
        window->grab().save(QStringLiteral("%1/kind%2-sample.png").arg(folder).arg(kind));
    }
}

} // namespace
