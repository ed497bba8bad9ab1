#pragma once
// The game's twelve named particle types, defined in one place: start-up registers them with the
// particle kit, and the celebrations and the pre-game screen attach them to their emitters by
// name. Pictures come from the resource folder's "images/".

#include <array>
#include <string_view>

#include "engine/particle_kit.h"
#include "engine/particle_type.h"
#include "foundation/files.h"
#include "foundation/scaling.h"

namespace vt {

// In the order they are defined.
inline constexpr std::array<std::string_view, 12> kParticleTypeNames = {
    "Flash",  "FairyDust",     "FlashF",     "Fireflies",  "SmokeF",     "Star",
    "Rocket", "StarsAndSmoke", "Explosion1", "Explosion2", "Explosion3", "Smoke"};

// One type's settings; the picture is the resource path "images/<file>". Fatal for a name that
// is not one of the twelve.
ParticleType particleType(std::string_view name, const Scaling& layout);

// Defines all twelve in the kit, with their pictures found in the resource folder.
void defineParticleTypes(ParticleKit& kit, const Files& files, const Scaling& layout);

}  // namespace vt
