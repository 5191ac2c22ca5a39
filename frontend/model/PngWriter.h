#pragma once
// Writes 8-bit RGB or RGBA images as PNG files with no library: the image data goes into
// stored (uncompressed) deflate blocks, which every PNG reader accepts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace frontend {

class PngWriter {
  public:
    // `pixels` holds `height` rows of `width` pixels, top row first, `channels` (3 or 4)
    // bytes each. Empty on a size that does not match.
    static std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& pixels, int width,
                                            int height, int channels);
    // False with a message naming the file (or the bad size) in `error`.
    static bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels,
                      int width, int height, int channels, std::string& error);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
};

}  // namespace frontend
