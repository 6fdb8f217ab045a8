// stb's PNG reader and writer (Debian's libstb-dev, header only): the declarations. Their code is
// compiled once, in png/stb_png.cpp, with the reader limited to PNG and no file access of stb's own.
#pragma once

#include <stb_image.h>
#include <stb_image_write.h>

/// stb's deflate in a zlib stream, as its PNG writer uses it (defined with the writer's code; the
/// header declares it only there). The result is freed with free().
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);
