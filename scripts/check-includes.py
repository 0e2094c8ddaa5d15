#!/usr/bin/env python3
"""Checks that the includes of src/ point only downwards, as ARCHITECTURE.md
lays the layers out: util/, math/ and nbt/ include nothing of the game above
them; world/ includes no client/, network/, online/ or platform/ header and
no window, drawing, sound or transfer library; online/ builds on util/ alone
(with its transfer, JSON and cipher libraries); network/ reads the world and
the online jobs but no client/ or platform/ header (with ENet); platform/
builds on util/ (with stb_image), and only its SDL window reaches the client
above it. The documented exceptions are the allow-list below.

Prints each offending include as FILE:LINE: and exits 1 if there is one.
`--self-test` checks the checker against a table of small trees instead.
"""

import fnmatch
import os
import re
import sys
import tempfile

# Which folders of src/ each checked layer may include, and which outside
# libraries. Layers not named here (client/ and the program entry, which may
# include everything) are not checked.
LAYERS = {
    "util": {"modules": {"util"}, "libraries": {"zlib", "utf8proc"}},
    "math": {"modules": {"util", "math"}, "libraries": set()},
    "nbt": {"modules": {"util", "nbt"}, "libraries": set()},
    "world": {"modules": {"util", "math", "nbt", "world"}, "libraries": set()},
    "online": {"modules": {"util", "online"}, "libraries": {"libcurl", "jsoncpp", "OpenSSL"}},
    "network": {"modules": {"util", "math", "nbt", "world", "online", "network"}, "libraries": {"ENet", "utf8proc"}},
    "platform": {"modules": {"util", "platform"}, "libraries": {"stb"}},
}

# (files that may, what they may include): the exceptions ARCHITECTURE.md
# names. File patterns are relative to src/; '*' stays within one folder.
# What is included is a header, every header of a folder ("client/**") or
# an outside library by name ("<SDL>").
ALLOWED = [
    # Tiles and items keep their UV sets: three pure-data texture headers.
    ("world/**", "client/renderer/texture/TextureAtlas.h"),
    ("world/**", "client/renderer/texture/TextureAtlasTextureItem.h"),
    ("world/**", "client/renderer/texture/TextureUVCoordinateSet.h"),
    # The item files that name items read the static language table.
    ("world/item/*.cpp", "client/I18n.h"),
    # Their headers only forward-declare the entity base.
    ("math/HitResult.cpp", "world/entity/Entity.h"),
    ("math/RandomPos.cpp", "world/entity/PathfinderMob.h"),
    # The platform services carry the account a player logs in with.
    ("platform/**", "online/LoginInformation.h"),
    # The SDL window (AppPlatform_sdl*.cpp) creates the application and
    # feeds it its input and sounds.
    ("platform/AppPlatform_sdl*", "<SDL>"),
    ("platform/AppPlatform_sdl*", "<GL>"),
    ("platform/AppPlatform_sdl*", "client/**"),
    # The WAV loader reads through SDL into the sound engine's block layout.
    ("platform/WavLoader.cpp", "<SDL>"),
    ("platform/WavLoader.cpp", "client/sound/SoundDesc.h"),
    # The drawing thread's context is made by SDL for the same window.
    ("platform/SdlSharedGLContext.cpp", "<SDL>"),
    # The X error handlers reach the display under SDL's window.
    ("platform/DisplayWatch.cpp", "<SDL>"),
    # The window's frame buffer request is SDL's, shared with benchmarks and tests.
    ("platform/GameGLAttributes.cpp", "<SDL>"),
    ("platform/DisplayWatch.cpp", "<X11>"),
]

# Outside libraries by the headers that bring them in; any other <header> is
# the standard library or the operating system.
LIBRARY_HEADERS = [
    (r"SDL2?/.*|SDL(_\w+)?\.h", "SDL"),
    (r"GL/.*|GLES\d?/.*|epoxy/.*", "GL"),
    (r"AL/.*", "OpenAL"),
    (r"X11/.*", "X11"),
    (r"curl/.*", "libcurl"),
    (r"json/.*", "jsoncpp"),
    (r"enet/.*", "ENet"),
    (r"openssl/.*", "OpenSSL"),
    (r"stb_image.*\.h|stb/.*", "stb"),
    (r"zlib\.h|zconf\.h", "zlib"),
    (r"utf8proc\.h", "utf8proc"),
    (r"gtest/.*|gmock/.*|benchmark/.*", "test libraries"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def library_of(header):
    for pattern, name in LIBRARY_HEADERS:
        if re.fullmatch(pattern, header):
            return name
    return None


def matches(path, pattern):
    if pattern.endswith("/**"):
        return path.startswith(pattern[:-2])
    return fnmatch.fnmatchcase(path, pattern) and path.count("/") == pattern.count("/")


def resolve(src, including, header):
    """The src/-relative path a quoted include names: beside the including
    file first, as the preprocessor looks, then from src/."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), header))
    if os.path.isfile(os.path.join(src, beside)):
        return beside.replace(os.sep, "/")
    return os.path.normpath(header).replace(os.sep, "/")


def allows(path, header, target, library):
    """Whether an exception of the allow-list lets `path` include `header`
    (quoted: `target` is the src/-relative path it names; angled: `library`
    is the outside library it belongs to, if any)."""
    for files, allowed in ALLOWED:
        if not matches(path, files):
            continue
        if allowed.startswith("<"):
            if library is not None and allowed == f"<{library}>":
                return True
        elif allowed.endswith("/**"):
            if target is not None and target.startswith(allowed[:-2]):
                return True
        elif header == allowed or target == allowed:
            return True
    return False


def offences(src, path, text):
    """(line, message) for every include of src/-relative `path` that its
    layer does not allow."""
    layer = path.split("/", 1)[0]
    rule = LAYERS.get(layer)
    if rule is None or "/" not in path:
        return []
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        quoted, header = m.group(1) == '"', m.group(2)
        if quoted:
            target = resolve(src, path, header)
            if allows(path, header, None, None):
                continue
            if target.startswith("../"):
                found.append((number, f'includes "{header}", outside src/'))
                continue
            if allows(path, header, target, None):
                continue
            module = target.split("/", 1)[0] if "/" in target else layer
            if module not in rule["modules"]:
                allowed = ", ".join(f"{m}/" for m in sorted(rule["modules"]))
                found.append((number, f'includes "{header}": {layer}/ may include only {allowed}'))
        else:
            library = library_of(header)
            if library is not None and library not in rule["libraries"] and not allows(path, header, None, library):
                found.append((number, f"includes <{header}> ({library}): not a library {layer}/ may use"))
    return found


def check_tree(src):
    bad = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            full = os.path.join(folder, name)
            path = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            bad += [(path, number, message) for number, message in offences(src, path, text)]
    return sorted(bad)


# Named trees for --self-test: files (src/-relative path -> text) and the
# (file, line) offences the checker must report, no more and no fewer.
SELF_TEST_CASES = [
    ("util includes util and zlib", {"util/A.cpp": '#include "util/B.h"\n#include <zlib.h>\n#include <vector>\n',
                                     "util/B.h": ""}, []),
    ("util includes the world", {"util/A.cpp": '#include <string>\n#include "world/level/Level.h"\n'},
     [("util/A.cpp", 2)]),
    ("util includes its neighbour by a bare name", {"util/A.cpp": '#include "B.h"\n', "util/B.h": ""}, []),
    ("nbt reaches out of its folder by a relative path", {"nbt/A.cpp": '#include "../world/W.h"\n',
                                                          "world/W.h": ""}, [("nbt/A.cpp", 1)]),
    ("math includes nbt", {"math/Vec3.h": '#include "nbt/Tag.h"\n'}, [("math/Vec3.h", 1)]),
    ("math reads the entity base where allowed", {"math/HitResult.cpp": '#include "world/entity/Entity.h"\n'}, []),
    ("math header may not read the entity base", {"math/HitResult.h": '#include "world/entity/Entity.h"\n'},
     [("math/HitResult.h", 1)]),
    ("other math file may not read the mob", {"math/Mth.cpp": '#include "world/entity/PathfinderMob.h"\n'},
     [("math/Mth.cpp", 1)]),
    ("world reads the texture data headers",
     {"world/tile/Tile.h": '#include "client/renderer/texture/TextureAtlas.h"\n'
                           '#include "client/renderer/texture/TextureUVCoordinateSet.h"\n'}, []),
    ("world includes another client header",
     {"world/tile/Tile.h": '#include "client/renderer/texture/Textures.h"\n'}, [("world/tile/Tile.h", 1)]),
    ("item file reads the language table", {"world/item/Item.cpp": '#include "client/I18n.h"\n'}, []),
    ("item header may not read the language table", {"world/item/Item.h": '#include "client/I18n.h"\n'},
     [("world/item/Item.h", 1)]),
    ("crafting file may not read the language table",
     {"world/item/crafting/Recipes.cpp": '#include "client/I18n.h"\n'}, [("world/item/crafting/Recipes.cpp", 1)]),
    ("world includes network, online and platform",
     {"world/level/Level.cpp": '#include "network/Packet.h"\n#include "online/Rest.h"\n'
                               '#include "platform/AppPlatform.h"\n#include "world/level/Level.h"\n'},
     [("world/level/Level.cpp", 1), ("world/level/Level.cpp", 2), ("world/level/Level.cpp", 3)]),
    ("world includes SDL, GL and OpenAL",
     {"world/level/Level.cpp": "#include <SDL.h>\n#include <epoxy/gl.h>\n# include <GL/gl.h>\n"
                               "#include <AL/al.h>\n#include <sys/stat.h>\n"},
     [("world/level/Level.cpp", 1), ("world/level/Level.cpp", 2), ("world/level/Level.cpp", 3),
      ("world/level/Level.cpp", 4)]),
    ("world may not use zlib directly", {"world/level/storage/R.cpp": "#include <zlib.h>\n"},
     [("world/level/storage/R.cpp", 1)]),
    ("client is not checked",
     {"client/A.cpp": '#include <SDL.h>\n#include "network/P.h"\n#include "platform/B.h"\n'}, []),
    ("online builds on util with its libraries",
     {"online/Rest.cpp": '#include "online/Rest.h"\n#include "util/Job.h"\n#include <curl/curl.h>\n'
                         '#include <json/json.h>\n#include <openssl/evp.h>\n'}, []),
    ("online includes the world, network, client, platform, SDL and ENet",
     {"online/Rest.cpp": '#include "world/level/Level.h"\n#include "network/Packet.h"\n'
                         '#include "client/Cubeshire.h"\n#include "platform/AppPlatform.h"\n'
                         '#include <SDL.h>\n#include <enet/enet.h>\n'},
     [("online/Rest.cpp", 1), ("online/Rest.cpp", 2), ("online/Rest.cpp", 3), ("online/Rest.cpp", 4),
      ("online/Rest.cpp", 5), ("online/Rest.cpp", 6)]),
    ("network reads the world and the online jobs over ENet",
     {"network/packet/P.cpp": '#include "network/Packet.h"\n#include "world/level/Level.h"\n'
                              '#include "nbt/CompoundTag.h"\n#include "math/Vec3.h"\n#include "util/BitStream.h"\n'
                              '#include "online/RestRequestJob.h"\n#include <enet/enet.h>\n'}, []),
    ("network includes client, platform, SDL, GL and libcurl",
     {"network/Handler.cpp": '#include "client/Cubeshire.h"\n#include "platform/AppPlatform.h"\n'
                             '#include <SDL.h>\n#include <epoxy/gl.h>\n#include <curl/curl.h>\n'},
     [("network/Handler.cpp", 1), ("network/Handler.cpp", 2), ("network/Handler.cpp", 3),
      ("network/Handler.cpp", 4), ("network/Handler.cpp", 5)]),
    ("platform builds on util, stb_image and the login record",
     {"platform/AppPlatform.h": '#include "util/AssetFile.h"\n#include "online/LoginInformation.h"\n',
      "platform/ImageDecoder.cpp": '#include "platform/ImageDecoder.h"\n#include <stb_image.h>\n'}, []),
    ("platform includes the client, the world, other online headers and SDL",
     {"platform/AppPlatform.cpp": '#include "client/Cubeshire.h"\n#include "world/inventory/Inventory.h"\n'
                                  '#include "online/RestService.h"\n#include <SDL.h>\n#include <epoxy/gl.h>\n'},
     [("platform/AppPlatform.cpp", 1), ("platform/AppPlatform.cpp", 2), ("platform/AppPlatform.cpp", 3),
      ("platform/AppPlatform.cpp", 4), ("platform/AppPlatform.cpp", 5)]),
    ("the SDL window reaches the client, SDL and GL",
     {"platform/AppPlatform_sdl.cpp": '#include "client/DuskvaleApp.h"\n#include "client/gui/Gui.h"\n'
                                      '#include <SDL.h>\n#include <epoxy/gl.h>\n',
      "platform/AppPlatform_sdl.h": '#include <SDL.h>\n#include "client/input/DesktopKeys.h"\n'}, []),
    ("the SDL window reaches nothing of the world or the network itself",
     {"platform/AppPlatform_sdl.cpp": '#include "world/level/Level.h"\n#include "network/Packet.h"\n',
      "platform/AppPlatform_sdl.h": '#include "world/inventory/Inventory.h"\n'},
     [("platform/AppPlatform_sdl.cpp", 1), ("platform/AppPlatform_sdl.cpp", 2), ("platform/AppPlatform_sdl.h", 1)]),
    ("the display watch reaches SDL and X11, other platform files not X11",
     {"platform/DisplayWatch.cpp": "#include <SDL.h>\n#include <SDL_syswm.h>\n#include <X11/Xlib.h>\n",
      "platform/PlatformPaths.cpp": "#include <X11/Xlib.h>\n"},
     [("platform/PlatformPaths.cpp", 1)]),
    ("the shared drawing context uses SDL but no GL, other platform files neither",
     {"platform/SdlSharedGLContext.cpp": '#include <SDL2/SDL.h>\n#include <epoxy/gl.h>\n',
      "platform/ImageDecoder.cpp": "#include <SDL2/SDL.h>\n"},
     [("platform/SdlSharedGLContext.cpp", 2), ("platform/ImageDecoder.cpp", 1)]),
]


def self_test():
    failures = 0
    for name, files, expected in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as src:
            for path, text in files.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            got = [(path, number) for path, number, _ in check_tree(src)]
        if got != sorted(expected):
            failures += 1
            print(f"FAILED {name}: expected {sorted(expected)}, got {got}")
    print(f"{len(SELF_TEST_CASES) - failures} of {len(SELF_TEST_CASES)} cases pass")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    src = os.path.join(root, "src")
    if not os.path.isdir(src):
        print(f"{src}: no such folder")
        return 2
    bad = check_tree(src)
    for path, number, message in bad:
        print(f"src/{path}:{number}: {message}")
    if bad:
        print(f"{len(bad)} include(s) point the wrong way; see ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
