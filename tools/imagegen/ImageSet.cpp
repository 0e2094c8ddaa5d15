/*
 * Hands each finished picture to the writer together with the path it is stored under. The GUI,
 * scene, effect and model painters are called in turn, and no result is passed from one to the
 * next. The two atlases are only read: both feed the sprite sheet, and the terrain one also feeds
 * the second touch sheet.
 */
#include "ImageSet.h"

#include <string>

#include "EffectPainter.h"
#include "GuiPainter.h"
#include "ModelPainter.h"
#include "ScenePainter.h"

void ImageSet::writeAll(AssetWriter& out, const AtlasBuilder& terrain, const AtlasBuilder& items) {
    out.png("images/gui/gui.png", GuiPainter::gui());
    out.png("images/gui/icons.png", GuiPainter::icons());
    out.png("images/gui/spritesheet.png", GuiPainter::spritesheet(terrain, items));
    out.png("images/gui/touchgui.png", GuiPainter::touchgui());
    out.png("images/gui/touchgui2.png", GuiPainter::touchgui2(terrain));
    out.png("images/gui/background.png", GuiPainter::background());
    out.png("images/gui/itemframe.png", GuiPainter::itemframe());
    out.png("images/gui/badge/fanfair140.png", GuiPainter::badge());
    out.png("images/gui/title.png", ScenePainter::title());
    out.png("images/gui/default_world.png", ScenePainter::defaultWorld());
    // The face number goes into both the file name and the painter call, which keeps panorama_0 to
    // panorama_5 matched to their faces.
    for (int face = 0; face < 6; ++face)
        out.png("images/gui/background/panorama_" + std::to_string(face) + ".png", ScenePainter::panorama(face, 256));
    out.png("app/launch/Default-Landscape~ipad.png", ScenePainter::launch());
    out.png("images/art/canvas.png", ScenePainter::canvas());

    out.png("images/particles.png", EffectPainter::particles());
    out.png("images/fire_atlas.png", EffectPainter::fireAtlas());
    out.png("images/compass.png", EffectPainter::compass());
    out.png("images/watch-atlas.png", EffectPainter::watch());
    out.png("images/environment/sun.png", EffectPainter::sun());
    out.png("images/environment/moon_phases.png", EffectPainter::moonPhases());
    out.png("images/environment/clouds.png", EffectPainter::clouds());
    out.png("images/misc/vignette.png", EffectPainter::vignette());

    out.png("images/mob/char.png", ModelPainter::player());
    out.png("images/mob/zombie.png", ModelPainter::zombie());
    out.png("images/mob/pigzombie.png", ModelPainter::pigZombie());
    out.png("images/mob/skeleton.png", ModelPainter::skeleton());
    out.png("images/mob/creeper.png", ModelPainter::creeper());
    out.png("images/mob/spider.png", ModelPainter::spider());
    out.png("images/mob/spider_eyes.png", ModelPainter::spiderEyes());
    out.png("images/mob/cow.png", ModelPainter::cow());
    out.png("images/mob/pig.png", ModelPainter::pig());
    out.png("images/mob/saddle.png", ModelPainter::saddle());
    out.png("images/mob/chicken.png", ModelPainter::chicken());
    for (int colour = 0; colour < 16; ++colour)
        out.png("images/mob/sheep_" + std::to_string(colour) + ".png", ModelPainter::sheep(colour));
    // The plain name repeats colour 0 with the same call as sheep_0, so a change to that colour
    // reaches both files.
    out.png("images/mob/sheep.png", ModelPainter::sheep(0));
    // The position in this list is the index given to ModelPainter::armour, so reordering the
    // names would store one material's picture under another's name. Five materials by two layers
    // make ten files: m = 2 with layer 1 writes iron_1.png.
    static const char* materials[5] = {"cloth", "chain", "iron", "gold", "diamond"};
    for (int m = 0; m < 5; ++m)
        for (int layer = 1; layer <= 2; ++layer)
            out.png(std::string("images/armor/") + materials[m] + "_" + std::to_string(layer) + ".png",
                    ModelPainter::armour(m, layer));
    // The flag has to agree with the file name: false for the single chest, true for the double
    // one.
    out.png("images/item/chest/normal.png", ModelPainter::chest(false));
    out.png("images/item/chest/double_normal.png", ModelPainter::chest(true));
    out.png("images/item/sign.png", ModelPainter::sign());
    out.png("images/item/arrows.png", ModelPainter::arrows());
    out.png("images/item/camera.png", ModelPainter::camera());
    out.png("images/entity/minecart.png", ModelPainter::minecart());
}
