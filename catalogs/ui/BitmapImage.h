// Converting the catalog's bitmaps for Qt widgets and menus.
#pragma once

#include <QImage>
#include <QPixmap>

#include "catalogs/Bitmap.h"

namespace zel::ui {

QImage toQImage(const Bitmap& bitmap);
QPixmap toQPixmap(const Bitmap& bitmap);

} // namespace zel::ui
