/*
 * Builds a whole PNG in memory and saves it to disk. Encode checks the size, puts a filter byte
 * before each row, wraps the rows in a zlib stream and frames header, image data and end marker as
 * chunks. Write opens the file only after Encode has given bytes, so a bad size leaves an existing
 * file as it was.
 */
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace frontend {
namespace {

// Each entry is the remainder of one byte value, worked out bit by bit with the reflected
// polynomial, so Crc32 can take a byte per step. The static local is filled once, on first use.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// PNG fields and the Adler-32 trailer want the high byte first: 0x01020304 goes out as 01 02 03
// 04.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length field.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    // Undoing the final inversion lets a caller pass an earlier result as `crc` and carry on over
    // the next piece of data.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t PngWriter::Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at each step keeps both sums below 65521, so they fit the two 16-bit halves of
        // the result; empty input gives 1.
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::Encode(const std::vector<std::uint8_t>& pixels, int width,
                                            int height, int channels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    const std::size_t rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // The match must be exact, as rows carry no padding: 2x2 RGB needs 12 bytes.
    if (pixels.size() != rowBytes * static_cast<std::size_t>(height)) return {};

    // Scanlines with filter byte 0 (none).
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto* row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // zlib stream: header, stored blocks of at most 65535 bytes, Adler-32.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    constexpr std::size_t MaxBlock = 65535;
    // With 70000 raw bytes the first pass stores 65535 with final flag 0, the second the remaining
    // 4465 with flag 1.
    for (std::size_t at = 0; at < raw.size() || raw.empty(); at += MaxBlock) {
        const std::size_t n = std::min(MaxBlock, raw.size() - at);
        const bool last = at + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes out low byte first, then its complement the same way: 13 bytes give 0D
        // 00 F2 FF.
        const auto len = static_cast<std::uint16_t>(n);
        z.push_back(static_cast<std::uint8_t>(len & 0xFF));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        if (last) break;
    }
    // Summed over the raw scanlines, filter bytes included, not over the block headers in `z`.
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.push_back(8);                      // bit depth
    header.push_back(channels == 4 ? 6 : 2);  // colour type: RGBA or RGB
    header.push_back(0);                      // deflate
    header.push_back(0);                      // adaptive filtering
    header.push_back(0);                      // no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels,
                      int width, int height, int channels, std::string& error) {
    const std::vector<std::uint8_t> png = Encode(pixels, width, height, channels);
    if (png.empty()) {
        error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                std::to_string(channels) + " image from " + std::to_string(pixels.size()) +
                " bytes";
        return false;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream)
        stream.write(reinterpret_cast<const char*>(png.data()),
                     static_cast<std::streamsize>(png.size()));
    if (!stream) {
        error = file.string() + ": cannot write the screenshot";
        return false;
    }
    return true;
}

}  // namespace frontend
