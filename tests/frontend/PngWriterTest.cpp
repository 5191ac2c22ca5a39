/*
 * Encodes pixels with PngWriter and takes the result apart with a small reader of its own. Chunks
 * splits the file and checks each CRC, then Inflate unpacks the image data and checks its
 * Adler-32, and the test compares the rows with the original pixels. The reader shares the
 * checksum functions with the writer, so these are first tested against known values. It
 * understands stored blocks and no other deflate type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "../../frontend/model/PngWriter.h"

namespace {

using frontend::PngWriter;

// PNG numbers have the highest byte first: 00 00 00 C8 gives 200. The caller must make sure that
// four bytes are there.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
    bool crcOk = false;
};

// Splits a PNG into its chunks, checking each CRC.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> out;
    // Skips the 8-byte PNG signature.
    size_t at = 8;
    // A chunk takes 12 bytes besides its data: 4 for the length, 4 for the type and 4 for the CRC.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = U32(png, at);
        Chunk c;
        c.type.assign(png.begin() + static_cast<long>(at + 4),
                      png.begin() + static_cast<long>(at + 8));
        c.data.assign(png.begin() + static_cast<long>(at + 8),
                      png.begin() + static_cast<long>(at + 8 + length));
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the size length + 4.
        c.crcOk = PngWriter::Crc32(png.data() + at + 4, length + 4) == U32(png, at + 8 + length);
        out.push_back(c);
        at += 12 + length;
    }
    return out;
}

// Reads back the stored deflate blocks of a zlib stream.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& z, bool& adlerOk) {
    std::vector<std::uint8_t> out;
    // Skips the two header bytes of the zlib stream.
    size_t at = 2;
    bool last = false;
    while (!last && at + 5 <= z.size()) {
        // Bit 0 marks the last block, and bits 1 and 2 hold the block type, which is 0 for stored
        // data.
        last = (z[at] & 1) != 0;
        EXPECT_EQ(z[at] & 6, 0) << "only stored blocks are written";
        // Deflate stores these two lengths with the low byte first, unlike the PNG fields that U32
        // reads.
        const unsigned len = z[at + 1] | (z[at + 2] << 8);
        const unsigned nlen = z[at + 3] | (z[at + 4] << 8);
        // The second length is the bitwise complement of the first. The mask removes the upper
        // bits that ~ sets in the wider integer.
        EXPECT_EQ(len, (~nlen) & 0xFFFFu);
        out.insert(out.end(), z.begin() + static_cast<long>(at + 5),
                   z.begin() + static_cast<long>(at + 5 + len));
        at += 5 + len;
    }
    // Exactly four bytes must remain after the last block. That is tested first, so U32 does not
    // read past the end. The checksum is taken over the unpacked bytes.
    adlerOk = at + 4 == z.size() && PngWriter::Adler32(out.data(), out.size()) == U32(z, at);
    return out;
}

TEST(PngWriter, KnownChecksums) {
    const std::string text = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(PngWriter::Crc32(bytes, text.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()),
              0x11E60398u);
}

TEST(PngWriter, RoundTripsPixelsThroughStoredBlocks) {
    // 200 x 120 RGB is over 65,535 bytes, so the data spans several blocks.
    for (int channels : {3, 4}) {
        const int w = 200, h = 120;
        std::vector<std::uint8_t> pixels(static_cast<size_t>(w * h * channels));
        // The i / 13 term breaks the 256-byte repeat of i * 7, so rows copied from a wrong place
        // would be noticed.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
        const std::vector<std::uint8_t> png = PngWriter::Encode(pixels, w, h, channels);
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
                  (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        const auto chunks = Chunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        for (const auto& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;
        EXPECT_EQ(U32(chunks[0].data, 0), static_cast<std::uint32_t>(w));
        EXPECT_EQ(U32(chunks[0].data, 4), static_cast<std::uint32_t>(h));
        // Byte 9 of IHDR, after width, height and bit depth, is the colour type: 2 is RGB and 6 is
        // RGB with alpha.
        EXPECT_EQ(chunks[0].data[9], channels == 4 ? 6 : 2);
        bool adlerOk = false;
        const std::vector<std::uint8_t> raw = Inflate(chunks[1].data, adlerOk);
        EXPECT_TRUE(adlerOk);
        // Each row starts with a filter byte. For three channels that makes 120 * 601 = 72,120
        // bytes, more than one stored block can hold.
        ASSERT_EQ(raw.size(), static_cast<size_t>(h * (w * channels + 1)));
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w * channels + 1);
            ASSERT_EQ(raw[row], 0) << "filter none";
            ASSERT_TRUE(std::equal(
                raw.begin() + static_cast<long>(row + 1),
                raw.begin() + static_cast<long>(row + 1 + static_cast<size_t>(w * channels)),
                pixels.begin() + static_cast<long>(static_cast<size_t>(y * w * channels))));
        }
    }
}

TEST(PngWriter, RefusesSizesThatDoNotMatchAndNamesTheFault) {
    const std::vector<std::uint8_t> pixels(10, 0);
    // 2 x 2 x 3 needs 12 bytes and there are 10. The third call has the right size for its
    // dimensions, so it is refused for having two channels.
    EXPECT_TRUE(PngWriter::Encode(pixels, 2, 2, 3).empty());
    EXPECT_TRUE(PngWriter::Encode(pixels, 0, 5, 3).empty());
    EXPECT_TRUE(PngWriter::Encode(std::vector<std::uint8_t>(8, 0), 2, 2, 2).empty());
    std::string error;
    EXPECT_FALSE(PngWriter::Write(std::filesystem::temp_directory_path() / "grove-bad.png", pixels,
                                  2, 2, 3, error));
    EXPECT_NE(error.find("2x2x3"), std::string::npos) << error;

    // The pixels are valid this time, so the failure must come from the missing folder, which
    // Write does not create.
    const auto dir = std::filesystem::temp_directory_path() / "grove-png-missing-dir" / "x";
    // Cleared so that the message from the first failure cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(
        PngWriter::Write(dir / "shot.png", std::vector<std::uint8_t>(12, 0), 2, 2, 3, error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
