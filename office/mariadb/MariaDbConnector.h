// The program's connector: the office store on a MariaDB server.
#pragma once

#include "office/OfficeConnector.h"

namespace zel::office::mariadb {

class MariaDbConnector final : public OfficeConnector {
  public:
    Status connect(const OfficeAddress& address, const std::string& password,
                   std::unique_ptr<OfficeStore>& out) override;
};

} // namespace zel::office::mariadb
