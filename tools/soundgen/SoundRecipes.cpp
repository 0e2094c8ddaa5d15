/*
 * Builds each sound by layering noise bursts, grains, decaying modes, sweeps and voices into one
 * buffer, with a switch choosing the recipe. Layers add up, so their order does not matter to the
 * mix itself, but they share the buffer's random stream: adding, removing or moving a layer that
 * draws noise changes the ones after it. Gains matter only relative to each other, because the
 * finished sound is scaled to a fixed peak.
 */
#include "SoundRecipes.h"

#include "SoundVariant.h"
#include "SynthBuffer.h"

namespace {

constexpr Biquad::Type LP = Biquad::Type::LowPass;
constexpr Biquad::Type HP = Biquad::Type::HighPass;
constexpr Biquad::Type BP = Biquad::Type::BandPass;

// Vowel-like formant sets for the creature voices.
constexpr Formant NONE{1000, 1000, 1, 0};

void stepCloth(SynthBuffer& s, float k) {
    // The values are start, length, filter, from and to frequency, q, attack, decay, gain and
    // colour. Colour 1 is pink noise and 2 is brown, so both layers here are dull.
    s.addNoise({0.0f, 0.2f, LP, 800 * k, 500 * k, 0.7f, 0.01f, 0.05f, 1.0f, 1});
    s.addNoise({0.0f, 0.08f, LP, 300 * k, 200 * k, 0.9f, 0.008f, 0.03f, 0.6f, 2});
}

void stepGrass(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.22f, BP, 3500 * k, 2500 * k, 0.8f, 0.015f, 0.06f, 0.5f});
    // The grain count follows the tone and is truncated: 1.0 gives 9 grains, 0.9 gives 8.
    s.addGrains(0.005f, 0.15f, 6 + static_cast<int>(k * 3), 0.004f, BP, 4500 * k, 1.5f, 0.9f);
}

void stepGravel(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.25f, LP, 3000 * k, 1500 * k, 0.7f, 0.01f, 0.07f, 0.5f});
    // Many short bright grains make the crunch, and the six longer, lower ones below suggest
    // bigger stones shifting.
    s.addGrains(0.0f, 0.2f, 20, 0.003f, BP, 2500 * k, 1.2f, 1.0f);
    s.addGrains(0.0f, 0.12f, 6, 0.006f, LP, 900 * k, 0.8f, 0.7f);
}

void stepSand(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.24f, BP, 2200 * k, 1400 * k, 0.6f, 0.02f, 0.07f, 0.8f, 1});
    // The grains stay well below the hiss in level, so the step sounds soft, not crunchy.
    s.addGrains(0.01f, 0.18f, 9, 0.003f, BP, 3000 * k, 1.0f, 0.35f);
}

void stepStone(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.03f, HP, 2000 * k, 1500 * k, 0.7f, 0.0005f, 0.006f, 1.0f});
    // The three frequencies are not multiples of one another and the higher ones die sooner, which
    // sounds like a hard body and not a musical note.
    s.addMode(0.0f, 540 * k, 0.03f, 0.5f);
    s.addMode(0.0f, 780 * k, 0.022f, 0.35f);
    s.addMode(0.0f, 910 * k, 0.015f, 0.25f);
    s.addNoise({0.0f, 0.18f, BP, 900 * k, 600 * k, 1.2f, 0.002f, 0.03f, 0.5f});
}

void stepWood(SynthBuffer& s, float k) {
    // A hollow knock: the board's few modes over the thump of the heel.
    s.addClick(0.0f, 0.0015f, 0.5f);
    s.addNoise({0.0f, 0.02f, BP, 1800 * k, 1500 * k, 1.5f, 0.0005f, 0.005f, 0.8f});
    s.addNoise({0.0f, 0.08f, BP, 900 * k, 500 * k, 1.2f, 0.001f, 0.018f, 2.0f});
    s.addMode(0.0f, 210 * k, 0.03f, 0.35f);
    // The 1.03 moves this mode off the exact octave of the one above: 432.6 against 420 at tone 1.
    s.addMode(0.0f, 420 * k * 1.03f, 0.025f, 0.4f);
    s.addMode(0.0f, 650 * k, 0.015f, 0.3f);
    s.addMode(0.0f, 1130 * k, 0.01f, 0.2f);
}

void splash(SynthBuffer& s) {
    s.addNoise({0.0f, 1.0f, LP, 3500, 900, 0.7f, 0.01f, 0.25f, 1.0f});
    s.addNoise({0.0f, 0.4f, BP, 1200, 700, 0.8f, 0.005f, 0.08f, 0.8f, 1});
    NoiseSource& n = s.noise();
    for (int i = 0; i < 14; ++i) {
        // Droplets start between 0.05 and 0.75 s. The gain factor 1 - at therefore stays positive
        // and makes later droplets quieter.
        float at = 0.05f + n.unit() * 0.7f;
        float f = 300 + n.unit() * 700;
        s.addSweep(at, 0.05f, f, f * 1.8f, 0.02f, 0.25f * (1.0f - at));
    }
}

void explode(SynthBuffer& s) {
    // The crack of the blast, a rumble that falls from it and a low boom
    // under both, pressed together so the blast is as loud as it is big.
    s.addNoise({0.0f, 0.4f, LP, 7000, 1200, 0.7f, 0.001f, 0.12f, 1.5f});
    // The rumble's cutoff glides down from 2500 to 150 Hz while its level decays, so the tail is
    // both darker and softer.
    s.addNoise({0.0f, 2.75f, LP, 2500, 150, 0.7f, 0.004f, 0.45f, 1.5f, 1});
    s.addSweep(0.0f, 1.2f, 80, 42, 0.3f, 0.6f);
    s.addGrains(0.05f, 0.9f, 25, 0.01f, LP, 1500, 0.7f, 0.35f);
    // Saturation works on everything mixed so far, so it has to follow the last layer.
    s.saturate(4.0f);
}

void click(SynthBuffer& s) {
    // Starting 0.8 ms in places the click about halfway up the 1.5 ms fade-in applied at the end,
    // which would silence a click on the very first frames.
    s.addClick(0.0008f, 0.003f, 1.0f);
    s.addNoise({0.0008f, 0.006f, HP, 3000, 3000, 0.7f, 0.0002f, 0.0015f, 0.3f});
}

void breakSnap(SynthBuffer& s) {
    s.addNoise({0.0f, 0.05f, HP, 2500, 1500, 0.7f, 0.0003f, 0.012f, 1.0f});
    s.addMode(0.0f, 1400, 0.02f, 0.5f);
    s.addMode(0.0f, 2300, 0.015f, 0.3f);
    NoiseSource& n = s.noise();
    for (int i = 0; i < 5; ++i) {
        // Splinters are 0.07 s apart with at most 0.03 s of jitter, so they keep their order, and
        // each is weaker than the one before: 0.25 falls to 0.1 by the fifth.
        float at = 0.08f + i * 0.07f + n.unit() * 0.03f;
        s.addMode(at, 2500 + n.unit() * 2500, 0.02f, 0.25f * (1.0f - i * 0.15f));
    }
}

void burp(SynthBuffer& s) {
    // A voice lists start, length, pitch from and to, vibrato rate and depth, breath, three
    // formants, attack, release, then roughness rate and depth. Here the 22 Hz roughness at depth
    // 0.5 swings the level between half and full.
    s.addVoice({0.0f, 0.36f, 115, 92, 9.0f, 0.06f, 0.15f,
                {{500, 420, 5, 1.0f}, {1000, 850, 6, 0.6f}, {2400, 2300, 8, 0.15f}}, 0.03f, 0.12f, 22, 0.5f});
}

void fire(SynthBuffer& s) {
    // A decay of 8 s over a 2 s burst loses only about a fifth of the level, so the bed of the
    // fire stays nearly even.
    s.addNoise({0.0f, 1.98f, LP, 2500, 2500, 0.6f, 0.25f, 8.0f, 0.45f, 1});
    NoiseSource& n = s.noise();
    for (int i = 0; i < 30; ++i) {
        float at = 0.05f + n.unit() * 1.8f;
        // Values in braces are evaluated left to right, so the frequency takes its random number
        // before the gain does.
        s.addNoise({at, 0.01f, BP, 2000 + n.unit() * 3000, 2000, 1.0f, 0.0002f, 0.0015f, 0.8f + n.unit()});
    }
}

void ignite(SynthBuffer& s) {
    s.addNoise({0.0f, 0.08f, BP, 3000, 5000, 1.0f, 0.005f, 0.05f, 0.8f});
    // The metallic ring begins as the scrape ends at 0.08 s, and the flame swells in just after
    // it.
    s.addMode(0.08f, 3600, 0.04f, 0.5f);
    s.addMode(0.08f, 5300, 0.025f, 0.3f);
    s.addNoise({0.1f, 0.35f, LP, 600, 1500, 0.6f, 0.12f, 0.12f, 0.6f, 1});
}

// A creak: a slowly wobbling filtered buzz.
void creak(SynthBuffer& s, float start, float length, float from, float to, float gain) {
    // The third formant has zero gain and is skipped. At such low pitches the separate pulses of
    // the buzz can be heard, which gives the creak its grain.
    s.addVoice({start, length, from, to, 11.0f, 0.12f, 0.1f,
                {{900, 1100, 8, 1.0f}, {1800, 2100, 10, 0.6f}, NONE}, 0.04f, 0.06f, 17, 0.7f, gain});
}

// Strikes at a given time with a short slap and two modes. The body frequency sets the apparent
// size: 240 adds a second mode at 504, slightly off the octave.
void knock(SynthBuffer& s, float at, float body, float gain) {
    s.addNoise({at, 0.02f, BP, 1500, 1200, 1.2f, 0.0005f, 0.006f, 0.8f * gain});
    s.addMode(at, body, 0.05f, 0.9f * gain);
    s.addMode(at, body * 2.1f, 0.025f, 0.4f * gain);
}

void doorOpen(SynthBuffer& s) {
    creak(s, 0.0f, 0.5f, 70, 95, 0.8f);
    // The knock starts exactly where the creak ends, so the two times must be changed together.
    knock(s, 0.5f, 240, 0.6f);
}

void doorClose(SynthBuffer& s) {
    creak(s, 0.0f, 0.25f, 90, 75, 0.6f);
    knock(s, 0.25f, 170, 1.0f);
    // Brown noise under the knock adds the weight of the door meeting its frame, which the opening
    // sound lacks.
    s.addNoise({0.25f, 0.2f, LP, 400, 200, 0.8f, 0.002f, 0.05f, 0.6f, 2});
}

void chestOpen(SynthBuffer& s) {
    // The pitch rises and no knock follows, since nothing is struck when the lid goes up.
    creak(s, 0.0f, 0.62f, 60, 110, 0.9f);
}

void chestClosed(SynthBuffer& s) {
    // Built like the closing door, but shorter, softer and with a lower knock.
    creak(s, 0.0f, 0.2f, 95, 80, 0.6f);
    knock(s, 0.2f, 150, 0.7f);
    s.addNoise({0.2f, 0.15f, LP, 300, 200, 0.8f, 0.002f, 0.04f, 0.5f, 2});
}

void pop(SynthBuffer& s, float from, float to, float length) {
    // The decay is tied to the length, so a pop of any length has fallen to about 4% when it ends.
    s.addSweep(0.0f, length, from, to, length * 0.3f, 1.0f);
}

void hurt(SynthBuffer& s) {
    s.addVoice({0.0f, 0.3f, 160, 130, 5.0f, 0.02f, 0.1f,
                {{650, 600, 5, 1.0f}, {1150, 1100, 6, 0.6f}, {2500, 2400, 8, 0.2f}}, 0.015f, 0.12f});
}

void glass(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.5f, HP, 3000 * k, 2000 * k, 0.7f, 0.001f, 0.08f, 0.8f});
    NoiseSource& n = s.noise();
    for (int i = 0; i < 14; ++i) {
        // Multiplying two random numbers crowds the shards towards the start: the average is a
        // quarter of the range, not half.
        float at = n.unit() * n.unit() * 0.35f;
        s.addMode(at, (2000 + n.unit() * 5000) * k, 0.03f + n.unit() * 0.05f, 0.2f + n.unit() * 0.2f);
    }
}

void sheep(SynthBuffer& s, float k) {
    // Tremor in pitch and in loudness both run at 6 per second, which gives the bleat its shake.
    s.addVoice({0.0f, 0.75f, 300 * k, 280 * k, 6.0f, 0.06f, 0.08f,
                {{600, 550, 6, 1.0f}, {1800, 1700, 9, 0.7f}, {2700, 2600, 10, 0.3f}}, 0.05f, 0.25f, 6, 0.5f});
}

void pig(SynthBuffer& s, float k) {
    // The voice follows the buffer's length, so the variant's frame count sets the duration. The
    // buffer must be longer than the 0.06 s held back, which keeps the voice's own release clear
    // of the final fade.
    float len = s.seconds() - 0.06f;
    s.addVoice({0.0f, len, 170 * k, 120 * k, 4.0f, 0.03f, 0.25f,
                {{400, 350, 4, 1.0f}, {1100, 900, 6, 0.5f}, {2200, 2000, 8, 0.2f}}, 0.02f, 0.12f, 28, 0.8f});
}

void pigDeath(SynthBuffer& s) {
    // The length is fixed here, so a buffer shorter than 0.92 s would cut off the release.
    s.addVoice({0.0f, 0.92f, 600, 260, 8.0f, 0.04f, 0.15f,
                {{900, 600, 5, 1.0f}, {1900, 1500, 7, 0.7f}, {2800, 2500, 9, 0.3f}}, 0.03f, 0.3f, 24, 0.4f});
}

void cow(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.08f;
    // The first formant climbs from 320 to 720 Hz as if the mouth were opening. A roughness rate
    // of 0 switches the roughness off.
    s.addVoice({0.0f, len, 125 * k, 112 * k, 3.0f, 0.02f, 0.08f,
                {{320, 720, 5, 1.0f}, {800, 1150, 6, 0.6f}, {2300, 2450, 8, 0.15f}}, 0.12f, 0.35f, 0, 0});
}

void cowHurt(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.05f;
    s.addVoice({0.0f, len, 190 * k, 160 * k, 4.0f, 0.03f, 0.1f,
                {{450, 700, 5, 1.0f}, {950, 1150, 6, 0.6f}, {2400, 2450, 8, 0.15f}}, 0.04f, 0.2f});
}

void chicken(SynthBuffer& s, float k) {
    NoiseSource& n = s.noise();
    // Tone picks the number of clucks as well as their pitch: 1.0 gives two, 1.1 gives three.
    int clucks = k > 1.0f ? 3 : 2;
    for (int i = 0; i < clucks; ++i) {
        // Starts are at least 0.11 s apart even with the jitter, so the 0.08 s clucks never
        // overlap.
        float at = 0.02f + i * 0.13f + n.unit() * 0.02f;
        float f = (650 + n.unit() * 200) * k;
        s.addVoice({at, 0.08f, f, f * 1.15f, 0, 0, 0.1f,
                    {{1400, 1600, 3, 1.0f}, {2800, 3000, 5, 0.4f}, NONE}, 0.005f, 0.04f});
    }
}

void chickenHurt(SynthBuffer& s, float k) {
    // Unlike the other hurt voices the pitch rises, and fast roughness turns it into a squawk.
    s.addVoice({0.0f, 0.26f, 700 * k, 1100 * k, 20.0f, 0.05f, 0.3f,
                {{1500, 1900, 3, 1.0f}, {3000, 3400, 4, 0.5f}, NONE}, 0.005f, 0.1f, 45, 0.6f});
}

void groan(SynthBuffer& s, float length, float from, float to, float roughness) {
    // The zombie recipes share these formants and differ in length, pitch and roughness. The
    // formants do not follow the tone, so variants sound like one creature at different pitches.
    s.addVoice({0.0f, length, from, to, 2.5f, 0.04f, 0.3f,
                {{500, 450, 5, 1.0f}, {900, 800, 6, 0.6f}, {2400, 2300, 8, 0.15f}}, 0.1f, 0.35f, 18,
                roughness});
}

void skeletonRattle(SynthBuffer& s, float start, float spread, int count, float k) {
    NoiseSource& n = s.noise();
    for (int i = 0; i < count; ++i) {
        // Hits are scattered at random and may overlap. Mode and noise use the same base
        // frequency, the noise an octave higher, so they fuse into one bone click.
        float at = start + n.unit() * spread;
        float f = (700 + n.unit() * 900) * k;
        s.addMode(at, f, 0.008f, 0.6f);
        s.addNoise({at, 0.02f, BP, f * 2, f * 2, 1.5f, 0.0003f, 0.004f, 0.5f});
    }
}

void spider(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.05f;
    NoiseSource& n = s.noise();
    for (int i = 0; i < 6; ++i) {
        float at = i * len / 6.0f;
        float f = (2500 + n.unit() * 2500) * k;
        // Each slice runs 0.02 s into the next to hide the joins: with a usable length of 0.6 s,
        // slices start every 0.1 s and last 0.12 s.
        s.addNoise({at, len / 6.0f + 0.02f, BP, f, f * 0.7f, 3.0f, 0.01f, 0.05f, 0.9f});
    }
    s.addGrains(0.0f, len * 0.9f, 14, 0.002f, HP, 4000 * k, 1.0f, 0.5f);
}

void spiderDeath(SynthBuffer& s) {
    s.addNoise({0.0f, 0.85f, BP, 5000, 1500, 2.0f, 0.02f, 0.3f, 1.0f});
    s.addSweep(0.05f, 0.5f, 1800, 500, 0.2f, 0.4f);
}

void zpig(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.06f;
    s.addVoice({0.0f, len, 140 * k, 105 * k, 3.0f, 0.03f, 0.25f,
                {{380, 330, 4, 1.0f}, {950, 800, 6, 0.6f}, {2300, 2100, 8, 0.15f}}, 0.05f, 0.25f, 26, 0.8f});
    // A short burst of noise at the start of the voice adds a snort.
    s.addNoise({0.0f, 0.15f, BP, 1200 * k, 800 * k, 1.5f, 0.01f, 0.05f, 0.5f});
}

void zpigAngry(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.06f;
    s.addVoice({0.0f, len, 260 * k, 190 * k, 7.0f, 0.05f, 0.2f,
                {{700, 550, 4, 1.0f}, {1700, 1300, 6, 0.6f}, {2700, 2400, 8, 0.25f}}, 0.02f, 0.2f, 30, 0.6f});
}

void zpigDeath(SynthBuffer& s) {
    // Pitch and the two lower formants all drop to about half or less, so the cry sinks as it
    // fades.
    s.addVoice({0.0f, 1.0f, 380, 110, 4.0f, 0.04f, 0.2f,
                {{800, 420, 5, 1.0f}, {1700, 850, 6, 0.6f}, {2600, 2200, 8, 0.2f}}, 0.03f, 0.35f, 24, 0.6f});
}

void zpigHurt(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.05f;
    s.addVoice({0.0f, len, 320 * k, 200 * k, 6.0f, 0.04f, 0.2f,
                {{750, 500, 4, 1.0f}, {1600, 1100, 6, 0.6f}, {2600, 2300, 8, 0.2f}}, 0.01f, 0.15f, 28, 0.6f});
}

void fall(SynthBuffer& s, float k, float weight) {
    // The body's thud is heard in its knock and slap, the low sweep gives it weight.
    s.addNoise({0.0f, 0.3f, LP, 500 * k, 150 * k, 0.8f, 0.002f, 0.05f * weight, 0.4f, 2});
    // This slap has by far the largest gain and sets the character of the fall. Weight stretches
    // its decay and leaves its pitch alone: 1.6 turns 0.035 s into 0.056 s.
    s.addNoise({0.0f, 0.2f, BP, 700 * k, 350 * k, 0.9f, 0.001f, 0.035f * weight, 4.0f});
    s.addNoise({0.0f, 0.04f, LP, 2500 * k, 1200 * k, 0.7f, 0.0005f, 0.008f, 1.0f});
    s.addSweep(0.0f, 0.25f, 90 * k, 50 * k, 0.05f * weight, 0.35f);
    // Only the big fall, with weight 1.6, gets this crunch; the small one has weight 0.8.
    if (weight > 1.0f) s.addGrains(0.005f, 0.05f, 8, 0.003f, BP, 1800 * k, 1.2f, 0.5f);
    s.saturate(3.0f);
}

void bow(SynthBuffer& s) {
    s.addPluck(0.0f, 150, 0.06f, 0.9f);
    // The rising band of noise is the arrow leaving, heard behind the plucked string.
    s.addNoise({0.0f, 0.4f, BP, 700, 2500, 0.8f, 0.05f, 0.1f, 0.5f, 1});
}

void bowHit(SynthBuffer& s, float k) {
    s.addNoise({0.0f, 0.1f, BP, 2000 * k, 1000 * k, 0.8f, 0.0005f, 0.02f, 0.8f});
    s.addMode(0.0f, 180 * k, 0.04f, 0.8f);
    s.addMode(0.0f, 330 * k, 0.02f, 0.3f);
}

void creeper(SynthBuffer& s, float k) {
    float len = s.seconds() - 0.05f;
    // With the decay at half the length, the hiss ends at about 14% of its level whatever the
    // variant's length.
    s.addNoise({0.0f, len, BP, 3500 * k, 2500 * k, 1.2f, 0.05f, len * 0.5f, 0.8f});
    s.addGrains(0.0f, len * 0.85f, 18, 0.002f, BP, 3000 * k, 1.0f, 0.7f);
}

void creeperDeath(SynthBuffer& s) {
    s.addNoise({0.0f, 0.75f, BP, 3500, 1500, 1.0f, 0.02f, 0.25f, 0.9f});
    s.addGrains(0.0f, 0.6f, 30, 0.002f, HP, 3500, 1.0f, 0.6f);
}

void eat(SynthBuffer& s, float k) {
    NoiseSource& n = s.noise();
    // A tone above 1 gives two bites. They start 0.12 s apart and each burst lasts 0.1 s, so they
    // stay separate.
    int bites = k > 1.0f ? 2 : 1;
    for (int i = 0; i < bites; ++i) {
        float at = 0.01f + i * 0.12f;
        s.addNoise({at, 0.1f, BP, 1500 * k, 900 * k, 0.9f, 0.004f, 0.025f, 1.0f});
        s.addGrains(at, 0.05f, 8, 0.003f, BP, (2500 + n.unit() * 500) * k, 1.2f, 0.6f);
    }
}

void fuse(SynthBuffer& s) {
    // The 20 s decay keeps the hiss almost level for its whole 1.48 s.
    s.addNoise({0.0f, 1.48f, BP, 4500, 4200, 1.2f, 0.05f, 20.0f, 1.0f});
    s.addGrains(0.02f, 1.4f, 25, 0.002f, HP, 5000, 1.0f, 0.4f);
}

}  // namespace

// Recipes called without k ignore the variant's tone, so variants of those differ only by their
// seed and format.
void SoundRecipes::render(const SoundVariant& v, SynthBuffer& s) {
    const float k = v.tone;
    switch (v.recipe) {
    case Recipe::StepCloth: stepCloth(s, k); break;
    case Recipe::StepGrass: stepGrass(s, k); break;
    case Recipe::StepGravel: stepGravel(s, k); break;
    case Recipe::StepSand: stepSand(s, k); break;
    case Recipe::StepStone: stepStone(s, k); break;
    case Recipe::StepWood: stepWood(s, k); break;
    case Recipe::Splash: splash(s); break;
    case Recipe::Explode: explode(s); break;
    case Recipe::Click: click(s); break;
    case Recipe::Break: breakSnap(s); break;
    case Recipe::Burp: burp(s); break;
    case Recipe::Fire: fire(s); break;
    case Recipe::Ignite: ignite(s); break;
    case Recipe::DoorOpen: doorOpen(s); break;
    case Recipe::DoorClose: doorClose(s); break;
    case Recipe::ChestOpen: chestOpen(s); break;
    case Recipe::ChestClosed: chestClosed(s); break;
    case Recipe::Pop: pop(s, 500, 1500, 0.18f); break;
    case Recipe::Pop2: pop(s, 300, 700, 0.27f); break;
    case Recipe::Hurt: hurt(s); break;
    case Recipe::Glass: glass(s, k); break;
    case Recipe::Sheep: sheep(s, k); break;
    case Recipe::Pig: pig(s, k); break;
    case Recipe::PigDeath: pigDeath(s); break;
    case Recipe::Cow: cow(s, k); break;
    case Recipe::CowHurt: cowHurt(s, k); break;
    case Recipe::Chicken: chicken(s, k); break;
    case Recipe::ChickenHurt: chickenHurt(s, k); break;
    case Recipe::Zombie: groan(s, s.seconds() - 0.08f, 95 * k, 82 * k, 0.6f); break;
    case Recipe::ZombieDeath: groan(s, 1.32f, 100, 55, 0.7f); break;
    case Recipe::ZombieHurt: groan(s, s.seconds() - 0.05f, 120 * k, 95 * k, 0.8f); break;
    case Recipe::Skeleton: skeletonRattle(s, 0.0f, s.seconds() - 0.1f, 16, k); break;
    case Recipe::SkeletonHurt:
        s.addNoise({0.0f, 0.05f, HP, 2500 * k, 2000 * k, 0.7f, 0.0003f, 0.01f, 1.0f});
        // The last hit can start no later than 0.11 s before the end, which leaves time for its
        // 0.056 s ring.
        skeletonRattle(s, 0.01f, s.seconds() - 0.12f, 10, k);
        break;
    case Recipe::SkeletonDeath: skeletonRattle(s, 0.0f, 0.75f, 34, 0.9f); break;
    case Recipe::Spider: spider(s, k); break;
    case Recipe::SpiderDeath: spiderDeath(s); break;
    case Recipe::Zpig: zpig(s, k); break;
    case Recipe::ZpigAngry: zpigAngry(s, k); break;
    case Recipe::ZpigDeath: zpigDeath(s); break;
    case Recipe::ZpigHurt: zpigHurt(s, k); break;
    case Recipe::FallBig: fall(s, k, 1.6f); break;
    // The tone is fixed at 1.3 here, so the variant's own value has no effect.
    case Recipe::FallSmall: fall(s, 1.3f, 0.8f); break;
    case Recipe::Bow: bow(s); break;
    case Recipe::BowHit: bowHit(s, k); break;
    case Recipe::Creeper: creeper(s, k); break;
    case Recipe::CreeperDeath: creeperDeath(s); break;
    case Recipe::Eat: eat(s, k); break;
    case Recipe::Fuse: fuse(s); break;
    }
}
