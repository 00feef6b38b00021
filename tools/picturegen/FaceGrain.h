// The fine grain of the button faces, from a fixed-seed generator of our own.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace picturegen {

// xorshift32: small, and its sequence never depends on the C library, so a
// picture drawn twice is the same to the byte.
class GrainRandom {
 public:
  explicit GrainRandom(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}

  std::uint32_t Next();
  // Triangular spread over -amplitude … amplitude: fine, without harsh specks.
  int Offset(int amplitude);

 private:
  std::uint32_t state_;
};

// FNV-1a of a picture's name, so each button has its own grain.
std::uint32_t SeedFromName(std::string_view name);

// Lightens or darkens every pixel of `surface` (ARGB32, opaque) by a grain
// value, weighted by how much of the pixel `mask` (A8, same size) covers.
void AddGrain(cairo_surface_t* surface, cairo_surface_t* mask, std::uint32_t seed, int amplitude);

}  // namespace picturegen
