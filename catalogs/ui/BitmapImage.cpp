/*
 * Copies a catalog Bitmap pixel by pixel into an opaque 32-bit RGB QImage, and turns that image
 * into a QPixmap for menu icons.
 */
#include "catalogs/ui/BitmapImage.h"

namespace zel::ui {

QImage toQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb c = bitmap.at(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return image;
}

QPixmap toQPixmap(const Bitmap& bitmap) {
    return QPixmap::fromImage(toQImage(bitmap));
}

} // namespace zel::ui
