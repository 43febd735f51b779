/*
 * Adapts the generic connector to this store: it copies the address, the password and the
 * address's TLS demand into connection options, opens a MariaDbStore and hands it out as an
 * OfficeStore, leaving out untouched on failure.
 */
#include "office/mariadb/MariaDbConnector.h"

#include "office/mariadb/MariaDbStore.h"

namespace zel::office::mariadb {

Status MariaDbConnector::connect(const OfficeAddress& address, const std::string& password,
                                 std::unique_ptr<OfficeStore>& out) {
    ConnectOptions options;
    options.address = address;
    options.password = password;
    options.requireTls = address.requireTls;
    std::unique_ptr<MariaDbStore> store;
    if (Status s = MariaDbStore::connect(options, store); !s)
        return s;
    out = std::move(store);
    return Status::success();
}

} // namespace zel::office::mariadb
