// The parts animals are drawn from, shared by the props and the rigs.
#pragma once

#include <string>

namespace Art::Kit {

enum class Species { Dog, Cat, Bear };

std::string Eye(double x, double y, double r);
// Four-legged animals, in a frame where the body is 78 x 44 px about its centre,
// the head 40 px round, a leg 56 px long from its hip down.
std::string QuadLeg(const std::string& coat);
std::string QuadBody(const std::string& coat, const std::string& belly);
std::string QuadHead(Species kind, const std::string& coat, const std::string& belly);
std::string QuadTail(Species kind, const std::string& coat);
std::string Quadruped(Species kind, double height, const std::string& coat, const std::string& belly);
// A bird: body 44 x 38 px about its centre, its head's eye and beak, its wing from the shoulder.
std::string BirdBody(const std::string& feathers);
std::string BirdHead();
std::string BirdWing(const std::string& feathers);

}  // namespace Art::Kit
