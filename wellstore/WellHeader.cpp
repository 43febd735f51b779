/*
 * Encodes the well header and its extension by walking each field list with the codec's Writer or
 * Reader, so both directions share one order. Encoding starts from a zeroed buffer of kSize bytes.
 * Decoding first pads or cuts the input to kSize, so the Reader always walks a full buffer.
 */
#include "wellstore/WellHeader.h"

#include "wellstore/RecordCodec.h"

#include <algorithm>

namespace zel {
namespace {

// One field list serves both directions, so encode and decode cannot drift apart.
template <class H, class V> void walkHeader(H& h, V& f) {
    // The order here is the file order. Each field moves the cursor by its own width, so Company
    // at 0 puts WellName at 60.
    f(h.Company);
    f(h.WellName);
    f(h.Region);
    f(h.DlsLocation);
    f(h.NtsLocation);
    f(h.LatLong);
    f(h.LocationText);
    f(h.WellType);
    f(h.Field);
    f(h.ProvState);
    f(h.Uwi);
    f(h.License);
    f(h.Country);
    f(h.ElevKB);
    f(h.KbToCasing);
    f(h.ElevGL);
    f(h.ElevRT);
    f(h.TopGasData);
    f(h.TopSamples);
    f(h.ConsultingFirm);
    // Five personnel entries, written field by field at 38 bytes each: 190 bytes from offset 708
    // to 898.
    for (auto& p : h.Personnel) {
        f(p.Name);
        f(p.FromDate);
        f(p.ToDate);
        f(p.Flag);
    }
    f(h.OneGeologist);
    f(h.Remarks);
    f(h.SpudDate);
    f(h.TdDate);
    f(h.SurfaceCoords);
    f(h.BottomHoleCoords);
    f(h.ServiceDates);
    f(h.SampleIntervals);
    f(h.MudRecords);
    f(h.SampleQuality);
    f(h.TotalDepthSamples);
    f(h.TotalDepthLogs);
    f(h.GasDataIntervals);
    f(h.Formation);
    f(h.HoleSizes);
    f(h.Casings);
    f(h.TopDepth);
    f(h.BottomDepth);
    f(h.DisplayScale);
    f(h.Units);
    // Two core entries, then three log runs, end the record at 2313 + 546 = 2859.
    for (auto& e : h.Cores) {
        f(e.CoreType);
        f(e.Formation);
        f(e.From);
        f(e.To);
        f(e.Cut);
        f(e.Recovered);
    }
    for (auto& e : h.LogRuns) {
        f(e.Company);
        f(e.Reserved);
        f(e.IntervalFrom);
        f(e.IntervalTo);
        f(e.LogSuite);
        f(e.Remarks);
    }
}

template <class H, class V> void walkExtension(H& x, V& f) {
    f(x.AfeNumber);
    f(x.MudCompany);
    f(x.SampleQualityMore);
    f(x.ExtensionBlocks);
    f(x.Comments);
    f(x.SurfaceCoordsMore);
    f(x.BottomHoleCoordsMore);
    f(x.ExtensionText);
}

// Returns exactly size bytes: a 100-byte input keeps its bytes and gains zeros, and a longer one
// is cut at size.
Bytes padded(const std::uint8_t* p, std::size_t n, std::size_t size) {
    Bytes b(size, 0);
    std::copy(p, p + std::min(n, size), b.begin());
    return b;
}

} // namespace

static_assert(PersonnelEntry::kSize == 20 + 8 + 8 + 2);
static_assert(CoreEntry::kSize == 20 + 20 + 10 + 10 + 5 + 5);
static_assert(LogRunEntry::kSize == 40 + 10 + 10 + 10 + 56 + 56);
// Ties the offset constants to the entry sizes: 2173 + 140 = 2313, and 2313 + 546 = 2859.
static_assert(header_offsets::Cores + 2 * CoreEntry::kSize == header_offsets::LogRuns);
static_assert(header_offsets::LogRuns + 3 * LogRunEntry::kSize == WellHeader::kSize);
static_assert(372 + 11200 + 3 * 56 * 3 + 1024 == HeaderExtension::kSize);

Bytes WellHeader::encode() const {
    Bytes b(kSize, 0);
    codec::Writer c(b.data());
    walkHeader(*this, c);
    return b;
}

WellHeader WellHeader::decode(const std::uint8_t* p, std::size_t n) {
    Bytes b = padded(p, n, kSize);
    WellHeader h;
    codec::Reader c(b.data());
    walkHeader(h, c);
    return h;
}

Bytes HeaderExtension::encode() const {
    Bytes b(kSize, 0);
    codec::Writer c(b.data());
    walkExtension(*this, c);
    return b;
}

HeaderExtension HeaderExtension::decode(const std::uint8_t* p, std::size_t n) {
    Bytes b = padded(p, n, kSize);
    HeaderExtension x;
    codec::Reader c(b.data());
    walkExtension(x, c);
    return x;
}

} // namespace zel
