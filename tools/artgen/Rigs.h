// The character rigs: skeleton files that hang the character parts on bones.
#pragma once

#include <string>

namespace Art {

std::string HeroRig();
std::string DragonRig();
std::string GameOverRig();

}  // namespace Art
