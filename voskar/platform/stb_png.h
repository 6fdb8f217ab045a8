// stb's PNG reader and writer (Debian's libstb-dev, header only): the declarations. Their code is
// compiled once, in stb_png.cpp, with the reader limited to PNG and no file access of stb's own.
#pragma once

#include <stb_image.h>
#include <stb_image_write.h>
