#include "transfer/xmt/XmtPassword.h"

namespace zel {

Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            std::string& out) {
    if (auto stored = settings.archivePassword()) {
        out = *stored;
        return Status::success();
    }
    auto first = gateway.input(xmt::kPasswordPrompt);
    if (!first || first->empty())
        return Status::invalidArgument(xmt::kNoPassword);
    if (confirm) {
        auto second = gateway.input(xmt::kPasswordAgain);
        if (!second)
            return Status::invalidArgument(xmt::kNoPassword);
        if (*second != *first)
            return Status::invalidArgument(xmt::kPasswordsDiffer);
    }
    if (Status s = settings.setArchivePassword(*first); !s)
        return s;
    out = *first;
    return Status::success();
}

} // namespace zel
