#include "state/CommonState.h"
#include "state/Startup.h"

#include <algorithm>

void SizeSeriesBuffers(CommonState& state) {
    // Every buffer gets indices 0..MaxWLdata + 10 and every use flag 1, as the
    // entry window and the graph expect of slots they have not filled yet.
    const int size = std::max(state.SeriesBufferSize(), 1);
    SeriesData& data = state.Series;
    for (SeriesSet* set : {&data.LevelSet, &data.RainSet}) {
        set->Resize(size - 1);
        std::fill(set->LineFlag.begin(), set->LineFlag.end(), 1);
    }
    data.WorkDate.assign(size, 0.0);
    data.WorkValue.assign(size, 0.0f);
    data.RecordList.assign(size, {});
}
