// Fuzzes the settings file: whatever lines it holds, applying them leaves
// limits the program can size its arrays with, and the text written back reads
// back to the same text.
#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "state/Settings.h"
#include "state/Startup.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        DecodeCp932(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    CommonState state;
    SetBuiltInDefaults(state);
    state.NewPrinterHandling = size > 0 ? data[0] & 1 : 1;
    ApplySettingsText(state, text);
    if (state.MaxFiles < 1 || state.MaxDepth < 1 || state.MaxWLdata < 1) std::abort();

    const QString written = SettingsText(state);
    CommonState back;
    SetBuiltInDefaults(back);
    back.NewPrinterHandling = state.NewPrinterHandling;
    ApplySettingsText(back, written);
    if (SettingsText(back) != written) std::abort();
    return 0;
}
