#pragma once
// Small pictures for the network tests, built in code.
#include <cstdint>
#include <string>

namespace Brindlo::Testing {

// A complete 2 x 1 PNG.
inline std::string SmallPng() {
    static const char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06"
        "\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x01\x11"
        "\xf7\x03\xfd\xe3\xc5\xf5\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    return std::string(bytes, sizeof bytes - 1);
}

// A complete 4 x 2 grey JPEG.
inline std::string SmallJpeg() {
    static const char bytes[] =
        "\xff\xd8\xff\xdb\x00\x43\x00\x10\x0b\x0c\x0e\x0c\x0a\x10\x0e\x0d\x0e\x12\x11\x10\x13\x18\x28\x1a\x18\x16"
        "\x16\x18\x31\x23\x25\x1d\x28\x3a\x33\x3d\x3c\x39\x33\x38\x37\x40\x48\x5c\x4e\x40\x44\x57\x45\x37\x38\x50"
        "\x6d\x51\x57\x5f\x62\x67\x68\x67\x3e\x4d\x71\x79\x70\x64\x78\x5c\x65\x67\x63\xff\xc0\x00\x0b\x08\x00\x02"
        "\x00\x04\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x05\xff\xc4\x00\x1a\x10\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x03"
        "\x06\x36\x71\xc1\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x7d\x8b\x19\x42\xf0\x87\xff\xd9";
    return std::string(bytes, sizeof bytes - 1);
}

inline std::string BigEndian16(unsigned value) {
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// The start of a PNG of any size: signature and header chunk (no pixels).
inline std::string PngHead(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height}) bytes += BigEndian16(v >> 16) + BigEndian16(v & 0xFFFF);
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// The start of a JPEG: an APP0 block, `padding` bytes of metadata, the frame header.
inline std::string JpegHead(unsigned width, unsigned height, unsigned padding = 0) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    while (padding > 0) {
        unsigned block = padding > 60000 ? 60000 : padding;
        bytes += std::string("\xFF\xE1", 2) + BigEndian16(block + 2) + std::string(block, 'x');
        padding -= block;
    }
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5) + BigEndian16(height) + BigEndian16(width);
    return bytes + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
}

}  // namespace Brindlo::Testing
