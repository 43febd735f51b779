// The digests that tell the office what changed: 128 bits of SHA-256 over a well's parts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "wellstore/Coding.h"

namespace zel::office {

using Hash = std::array<std::uint8_t, 16>;

// Feeds a digest part by part. Every variable-length part goes in with its length first, so
// that two different sequences of parts never give the same stream of bytes.
class Hasher {
  public:
    Hasher() = default;
    Hasher(const Hasher&) = delete;
    Hasher& operator=(const Hasher&) = delete;

    Hasher& number(std::int64_t v);
    Hasher& bytes(const std::uint8_t* p, std::size_t n);
    Hasher& bytes(const Bytes& b) { return bytes(b.data(), b.size()); }
    Hasher& text(std::string_view s) {
        return bytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    // Ends the digest; the hasher starts over for the next one.
    Hash finish();

  private:
    // The parts of one digest are gathered and digested in one call: a step's parts are many
    // and small, and one call costs less than many.
    std::string buffer_;
};

std::string hexOf(const Hash& h);

} // namespace zel::office
