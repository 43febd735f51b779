#include "wellstore/create/CreateWellInView.h"

namespace zel {

bool createAndOpenWell(LogView& view, CreateWellRequest request, UserGateway& gateway,
                       const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir,
                       ProgressSink* progress) {
    if (!request.rangeValid()) {
        gateway.message(kInvalidDepthRange);
        return false;
    }
    if (view.session().isOpen())
        view.commit();
    // The data file may be the open well's own: its window must not be written over the new file.
    view.window().forgetPosition();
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
