#pragma once

// The kinds of particle a level can ask its listeners to show; the values
// 0..15 index the particle engine's pools.
enum ParticleType : int {};
