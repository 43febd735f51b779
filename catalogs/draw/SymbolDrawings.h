// Screen pictures of the symbol codes: accessories, stringers and textures, fossils, oil stain,
// porosity type, roundness, sorting and the depth marks. A picture is the 10 x 10 symbol (a 25 x 5
// bar for stringers) followed by hint text for the menus, as wide as the family's hint size.
#pragma once

#include "catalogs/Bitmap.h"
#include "catalogs/SymbolCatalog.h"

namespace zel {

// The 10 x 10 symbol (25 x 5 for stringers) alone.
Bitmap drawSymbol(CatalogFamily family, int code);
// The picture file of any code of any family (lithology included).
Bitmap drawCatalogPicture(CatalogFamily family, int code);

} // namespace zel
