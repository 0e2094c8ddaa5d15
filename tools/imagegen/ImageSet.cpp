#include "ImageSet.h"

void ImageSet::writeAll(AssetWriter& out) { (void)out; }
