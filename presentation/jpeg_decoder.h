#pragma once
#include <QImage>
#include <cstddef>

namespace tresmont {

// Decodes a JPEG held in memory with libjpeg. Returns a null image when the data is
// not a JPEG libjpeg can read; never throws and never aborts the program.
QImage DecodeJpeg(const unsigned char* data, size_t size);

}  // namespace tresmont
