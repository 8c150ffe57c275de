// Writes 8-bit RGBA pixels as a PNG file without a compression library: the image data goes into
// stored (uncompressed) deflate blocks. For looking at the procedural art, not for shipping.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace gh::testing {

// Builds a whole PNG in memory and writes it out at the end. WritePng puts a filter byte before
// each row, wraps the rows in a zlib stream and frames header, data and end as chunks, with Crc32
// giving each chunk's checksum. The pixel vector must hold at least w * h * 4 bytes, as its size
// is not checked.
inline uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// `rgba` holds h rows of w pixels, top row first.
inline bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  auto be32 = [](std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
  };
  std::vector<uint8_t> raw;
  raw.reserve(size_t(h) * (size_t(w) * 4 + 1));
  for (int y = 0; y < h; ++y) {
    // Filter type 0: the row's bytes follow unchanged.
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + ptrdiff_t(size_t(y) * size_t(w) * 4),
               rgba.begin() + ptrdiff_t(size_t(y + 1) * size_t(w) * 4));
  }
  std::vector<uint8_t> z{0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    // Reducing at each byte keeps both Adler-32 sums below 65521, so they cannot overflow.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // The second condition gives empty input one final block of length 0, and the break below then
  // ends the loop.
  for (size_t pos = 0; pos < raw.size() || pos == 0;) {
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465.
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + len == raw.size() ? 1 : 0);
    z.push_back(uint8_t(len));
    z.push_back(uint8_t(len >> 8));
    // The length is repeated inverted, low byte first, as deflate requires.
    z.push_back(uint8_t(~len));
    z.push_back(uint8_t(~len >> 8));
    z.insert(z.end(), raw.begin() + ptrdiff_t(pos), raw.begin() + ptrdiff_t(pos + len));
    pos += len;
    if (len == 0) break;
  }
  be32(z, (b << 16) | a);

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
    be32(png, uint32_t(body.size()));
    // The checksum covers type and body but not the length.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    be32(png, Crc32(typed.data(), typed.size()));
  };
  std::vector<uint8_t> header;
  be32(header, uint32_t(w));
  be32(header, uint32_t(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", header);
  chunk("IDAT", z);
  chunk("IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(file);
}

}  // namespace gh::testing
