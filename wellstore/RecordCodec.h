// One field list per record drives both directions: a record lists its fields in file order once
// (a static `fields(record, visit)`), and encode and decode walk that list with a cursor, so the
// two can never drift apart. Little-endian throughout; every field advances by its own size.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "wellstore/Coding.h"

namespace zel::codec {

// Writes fields one after the other from the start of a buffer.
class Writer {
  public:
    explicit Writer(std::uint8_t* p) : p_(p) {}
    std::size_t pos() const { return pos_; }

    void operator()(std::uint8_t v) { p_[pos_++] = v; }
    void operator()(std::int16_t v) {
        advance(2, [&](std::uint8_t* q) { putI16(q, v); });
    }
    void operator()(std::int32_t v) {
        advance(4, [&](std::uint8_t* q) { putI32(q, v); });
    }
    void operator()(float v) {
        advance(4, [&](std::uint8_t* q) { putF32(q, v); });
    }
    template <std::size_t N> void operator()(const FixedText<N>& t) {
        advance(N, [&](std::uint8_t* q) { t.encode(q); });
    }
    template <class T, std::size_t C> void operator()(const std::array<T, C>& a) {
        for (const auto& v : a)
            (*this)(v);
    }

  private:
    template <class F> void advance(std::size_t n, F put) {
        put(p_ + pos_);
        pos_ += n;
    }
    std::uint8_t* p_;
    std::size_t pos_ = 0;
};

// Reads fields one after the other from the start of a buffer.
class Reader {
  public:
    explicit Reader(const std::uint8_t* p) : p_(p) {}
    std::size_t pos() const { return pos_; }

    void operator()(std::uint8_t& v) { v = p_[pos_++]; }
    void operator()(std::int16_t& v) {
        v = getI16(p_ + pos_);
        pos_ += 2;
    }
    void operator()(std::int32_t& v) {
        v = getI32(p_ + pos_);
        pos_ += 4;
    }
    void operator()(float& v) {
        v = getF32(p_ + pos_);
        pos_ += 4;
    }
    template <std::size_t N> void operator()(FixedText<N>& t) {
        t.decode(p_ + pos_);
        pos_ += N;
    }
    template <class T, std::size_t C> void operator()(std::array<T, C>& a) {
        for (auto& v : a)
            (*this)(v);
    }

  private:
    const std::uint8_t* p_;
    std::size_t pos_ = 0;
};

// Encodes a record with its field list into kSize bytes at p.
template <class R> std::size_t encode(const R& r, std::uint8_t* p) {
    Writer w(p);
    R::fields(r, w);
    return w.pos();
}

// Decodes a record with its field list from kSize bytes at p.
template <class R> R decode(const std::uint8_t* p, std::size_t* walked = nullptr) {
    R r;
    Reader rd(p);
    R::fields(r, rd);
    if (walked)
        *walked = rd.pos();
    return r;
}

} // namespace zel::codec
