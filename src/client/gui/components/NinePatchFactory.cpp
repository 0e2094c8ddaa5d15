/*
 * Looks up the size of one image at construction and uses it for each layer created later, so the
 * lookup is not repeated per layer.
 */
#include "client/gui/components/NinePatchFactory.h"

#include "client/gui/components/NinePatchDescription.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/texture/Textures.h"

NinePatchFactory::NinePatchFactory(Textures* textures, const std::string& imageName)
    : textures(textures), imageName(imageName) {
    const TextureData* data = textures != nullptr ? textures->loadAndGetTextureSize(imageName) : nullptr;
    // Both sizes must be positive before either is taken, so the default pair is replaced as a
    // whole or not at all.
    if (data != nullptr && data->width > 0 && data->height > 0) {
        imageWidth = data->width;
        imageHeight = data->height;
    }
}

std::unique_ptr<NinePatchLayer> NinePatchFactory::createSymmetrical(const IntRectangle& source, int insetX,
                                                                    int insetY, float width, float height) {
    const NinePatchDescription d =
        NinePatchDescription::createSymmetrical(imageWidth, imageHeight, source, insetX, insetY);
    return std::make_unique<NinePatchLayer>(d, imageName, textures, width, height);
}
