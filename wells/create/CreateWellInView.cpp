#include "wells/create/CreateWellInView.h"

#include "session/LogView.h"
#include "session/WellRewrite.h"

namespace zel {

bool createAndOpenWell(LogView& view, CreateWellRequest request, UserGateway& gateway,
                       const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir,
                       ProgressSink* progress) {
    if (Status s = checkNewWellRange(request.top, request.bottom, request.step()); !s) {
        gateway.message(s.message());
        return false;
    }
    // The data file may be the open well's own: its window must not be written over the new file.
    WellRewrite rewrite(view);
    if (!rewrite)
        return false;
    request.recordWindowSize = view.window().lastIndex() + 1;

    WellSession created = view.session();
    Status s;
    {
        BusyScope busy(progress);
        s = createWell(request, created, gateway, selectLogTypes, programDir);
    }
    if (!s) {
        gateway.message(s.message(), Icon::Warning);
        return false;
    }
    return view.OpenOldFile(request.paths, request.kind, progress);
}

} // namespace zel
