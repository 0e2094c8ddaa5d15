// The PNG writer the window tests keep their screenshots with.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
