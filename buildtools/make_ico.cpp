// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Assembles a Windows icon file from square PNG images, one entry each,
// stored as PNG (which Windows reads from Vista on). Runs on the build
// machine; the PNGs come from render_icon.cpp beside it.
//
//   make_ico OUTPUT.ico INPUT.png...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type, so
// the width sits at 16 and the height at 20; 24 bytes cover both.
constexpr std::size_t kIhdrWidthAt = 16; // big-endian width, then height, in a PNG's header
constexpr std::size_t kPngHeaderSize = 24;
constexpr int kLargestIcon = 256; // written as 0 in the one-byte size fields
constexpr std::uint16_t kIconType = 1;
// The directory header is three 16-bit fields (reserved, type, count), and each entry holds four
// single bytes, two 16-bit fields and two 32-bit fields.
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint16_t kBitsPerPixel = 32;

struct Image {
    std::vector<unsigned char> bytes;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t bigEndian32(const std::vector<unsigned char> &bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

bool readPng(const char *path, Image &image)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a path that cannot be opened gives no bytes and fails the size check
    // below.
    image.bytes.assign(std::istreambuf_iterator<char>(in), {});
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (image.bytes.size() < kPngHeaderSize ||
        !std::equal(std::begin(signature), std::end(signature), image.bytes.begin()))
        return false;
    image.width = bigEndian32(image.bytes, kIhdrWidthAt);
    image.height = bigEndian32(image.bytes, kIhdrWidthAt + 4);
    // Zero and anything over 256 are refused, since the one-byte size fields of an entry cannot
    // hold them.
    return image.width > 0 && image.width <= kLargestIcon && image.height > 0 && image.height <= kLargestIcon;
}

void put16(std::ofstream &out, std::uint16_t value)
{
    // Icon files are little-endian, so the low byte goes first.
    const char bytes[] = {char(value & 0xff), char(value >> 8)};
    out.write(bytes, sizeof bytes);
}

void put32(std::ofstream &out, std::uint32_t value)
{
    put16(out, std::uint16_t(value & 0xffff));
    put16(out, std::uint16_t(value >> 16));
}

// For example, 48 is written as 48, and 256 as 0.
char sizeByte(std::uint32_t size) { return char(size == kLargestIcon ? 0 : size); }

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_ico OUTPUT.ico INPUT.png...\n");
        return 2;
    }
    // Every input is checked before the output is opened, so a bad PNG leaves no partial icon
    // behind.
    std::vector<Image> images(argc - 2);
    for (int i = 2; i < argc; ++i) {
        if (!readPng(argv[i], images[i - 2])) {
            std::fprintf(stderr, "make_ico: %s is not a PNG of at most %d pixels\n", argv[i], kLargestIcon);
            return 1;
        }
    }
    std::ofstream out(argv[1], std::ios::binary);
    // Reserved field, always zero.
    put16(out, 0);
    put16(out, kIconType);
    put16(out, std::uint16_t(images.size()));
    // The first image's data follows the header and all entries; with three images that is 6 + 3 ×
    // 16 = 54. Each entry's offset then grows by the previous image's size, matching the order of
    // the writes below.
    std::uint32_t offset = kDirectorySize + kEntrySize * std::uint32_t(images.size());
    for (const Image &image : images) {
        const char sizes[] = {sizeByte(image.width), sizeByte(image.height), 0 /* colours */, 0};
        out.write(sizes, sizeof sizes);
        put16(out, 1); // planes
        put16(out, kBitsPerPixel);
        put32(out, std::uint32_t(image.bytes.size()));
        put32(out, offset);
        offset += std::uint32_t(image.bytes.size());
    }
    for (const Image &image : images)
        out.write(reinterpret_cast<const char *>(image.bytes.data()), std::streamsize(image.bytes.size()));
    // A failed open or write leaves the stream failed, and the exit status is then 1.
    return out ? 0 : 1;
}
