// A connector to one in-memory office server, for the tests of the program's office windows: it
// takes one password, records every address it was asked for, and hands out stores that all
// write into the same MemOfficeStore, as connections to one server do.
#pragma once

#include <vector>

#include "office/OfficeConnector.h"
#include "office/tests/MemOfficeStore.h"

namespace zel::office::testing {

class MemOfficeConnector final : public OfficeConnector {
  public:
    MemOfficeStore server;
    std::string password = "s3cret";
    struct Attempt {
        OfficeAddress address;
        std::string password;
    };
    std::vector<Attempt> attempts;

    Status connect(const OfficeAddress& address, const std::string& password,
                   std::unique_ptr<OfficeStore>& out) override;
};

} // namespace zel::office::testing
