// A PNG or TGA picture from the assets (players may replace them), decoded
// as the game asks (four channels) and as the file has it. A decoded
// picture has a size and as many pixel bytes as that size needs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ImageDecoder.h"
#include "support/FuzzCheck.h"
#include "support/FuzzTempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzTempFolder::write("picture", data, size);
    for (int channels : {4, 0}) {
        ImageData image;
        const int fileChannels = ImageDecoder::decodeFile(path, channels, image);
        if (fileChannels == 0) continue;
        FUZZ_CHECK(fileChannels >= 1 && fileChannels <= 4);
        FUZZ_CHECK(image.width > 0 && image.height > 0 && image.pixels != nullptr);
        const int kept = channels != 0 ? channels : fileChannels;
        // The last pixel byte is there (ASan stops at one past the end).
        volatile unsigned char last =
            image.pixels[(size_t)image.width * (size_t)image.height * (size_t)kept - 1];
        (void)last;
    }
    return 0;
}
