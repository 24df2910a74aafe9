/*
 * Decodes a PNG or JPEG down to its last row only to learn whether it is whole, and throws the
 * pixels away. Each decoder keeps its state in a heap object, reads from memory into one reused
 * row and turns errors and warnings alike into a jump back to its setjmp. The result is empty when
 * there is no fault. The state object's destructor releases the library's structures on every way
 * out.
 */
#include "engine/net/PictureDecode.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <memory>
#include <vector>

namespace Brindlo::Engine {
namespace {

// Limits each side on its own, besides the pixel count: a picture of 20000 x 1 has few pixels but
// is refused.
constexpr png_uint_32 MaxSide = 16384;

// Both decoders report faults by a long jump back into the function that armed it. No
// object with a destructor lives in the frames it crosses, and what the decode changes
// after arming it sits on the heap, behind a pointer that does not change.

// ---- PNG ----------------------------------------------------------------------------

struct PngDecode {
    std::string_view bytes;
    std::size_t at = 0;
    std::vector<png_byte> row;
    std::jmp_buf fail;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Covers a partial set-up too: `info` is still null when creating it failed, and libpng
    // accepts a null `png` here.
    ~PngDecode() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto& decode = *static_cast<PngDecode*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction cannot wrap. png_error does not return, so
    // the copy stays within the bytes.
    if (length > decode.bytes.size() - decode.at) png_error(png, "cut short");
    std::copy_n(decode.bytes.data() + decode.at, length, out);
    decode.at += length;
}

[[noreturn]] void PngFail(png_structp png, png_const_charp) {
    std::longjmp(static_cast<PngDecode*>(png_get_error_ptr(png))->fail, 1);
}

// libpng's warnings (a bad CRC in an ancillary chunk, say) are faults here too.
void PngWarn(png_structp png, png_const_charp message) { PngFail(png, message); }

std::string PngFault(std::string_view bytes, double maxPixels) {
    const auto decode = std::make_unique<PngDecode>();
    decode->bytes = bytes;
    decode->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, decode.get(), PngFail, PngWarn);
    if (!decode->png) return "cannot decode";
    decode->info = png_create_info_struct(decode->png);
    if (!decode->info) return "cannot decode";
    // Gives 0 when arming and 1 when PngFail jumps back, so a later fault ends here whatever its
    // message was.
    if (setjmp(decode->fail)) return "not a whole picture";
    png_structp png = decode->png;
    png_infop info = decode->info;
    png_set_read_fn(png, decode.get(), PngRead);
    png_set_user_limits(png, MaxSide, MaxSide);
    // The two actions are for critical and ancillary chunks. With benign errors off as well,
    // libpng does not carry on past damage it could tolerate.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Tested before the row is allocated and any pixel is decoded. The product is taken in double,
    // so it cannot overflow.
    if (static_cast<double>(width) * height > maxPixels) png_error(png, "too large");
    // Gives 7 for an interlaced picture and 1 otherwise, and each pass runs over the full height.
    // It must precede png_read_update_info, which settles the row size used below.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    decode->row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, decode->row.data(), nullptr);
    // Reads on to the closing chunk; without it a file cut off after its last row would pass.
    png_read_end(png, nullptr);
    return decode->at == bytes.size() ? std::string() : "bytes after the end of the picture";
}

// ---- JPEG ---------------------------------------------------------------------------

struct JpegDecode {
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf fail;
    std::vector<JSAMPLE> row;
    bool created = false;
    // The struct may be destroyed only once jpeg_create_decompress has set it up.
    ~JpegDecode() {
        if (created) jpeg_destroy_decompress(&jpeg);
    }
};

// Replaces libjpeg's own handler, which would exit the program. The jump buffer is found through
// client_data.
[[noreturn]] void JpegFail(j_common_ptr info) { std::longjmp(static_cast<JpegDecode*>(info->client_data)->fail, 1); }

// Level -1 is a warning: corrupt data libjpeg would paper over ("premature end of data").
void JpegMessage(j_common_ptr info, int level) {
    // Levels from 0 up are trace messages and are ignored.
    if (level < 0) JpegFail(info);
}

std::string JpegFault(std::string_view bytes, double maxPixels) {
    const auto decode = std::make_unique<JpegDecode>();
    jpeg_decompress_struct& jpeg = decode->jpeg;
    // Fills in every handler, so the two replacements must come after it.
    jpeg.err = jpeg_std_error(&decode->errors);
    decode->errors.error_exit = JpegFail;
    decode->errors.emit_message = JpegMessage;
    if (setjmp(decode->fail)) return "not a whole picture";
    jpeg_create_decompress(&jpeg);
    jpeg.client_data = decode.get();
    decode->created = true;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    auto* common = reinterpret_cast<j_common_ptr>(&jpeg);
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) JpegFail(common);
    // Checked between header and start, before libjpeg allocates its working buffers for the
    // decode.
    if (jpeg.image_width > MaxSide || jpeg.image_height > MaxSide ||
        static_cast<double>(jpeg.image_width) * jpeg.image_height > maxPixels)
        JpegFail(common);
    jpeg_start_decompress(&jpeg);
    decode->row.resize(static_cast<std::size_t>(jpeg.output_width) * static_cast<std::size_t>(jpeg.output_components));
    JSAMPROW rows[1] = {decode->row.data()};
    while (jpeg.output_scanline < jpeg.output_height) jpeg_read_scanlines(&jpeg, rows, 1);
    jpeg_finish_decompress(&jpeg);
    // Finishing reads up to the end-of-image marker, so bytes still in the buffer lie after the
    // picture.
    return jpeg.src->bytes_in_buffer == 0 ? std::string() : "bytes after the end of the picture";
}

}  // namespace

std::string PictureDecodeFault(std::string_view bytes, bool jpeg, double maxPixels) {
    return jpeg ? JpegFault(bytes, maxPixels) : PngFault(bytes, maxPixels);
}

}  // namespace Brindlo::Engine
