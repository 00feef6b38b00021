// Resampling with pixman's separable convolution filter. pixman makes the filter's weights; the
// convolution runs here, to the same integer arithmetic as pixman's own fetcher (so to the same
// pixels), but with each row's weights multiplied out once and the three colours summed in one
// vector: pixman's general fetcher spent most of a scaled screen's start-up on it.
#include "toolkit/Resample.h"

#include <pixman.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tk {
namespace {

// Blue, green, red and the unused byte of a pixel, widened for summing.
using Lanes = int32_t __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(4)));

struct FreeParams {
  void operator()(pixman_fixed_t* params) const { std::free(params); }
};

// The filter for drawing a source at `across` × `down` of its size, as pixman lays it out: for each
// of the 2^bits phases of a source position, the weights (16.16 fixed point) of the `taps` source
// pixels around it, first across, then down.
class Filter {
 public:
  Filter(double across, double down)
      : step_across_(pixman_double_to_fixed(1.0 / across)),
        step_down_(pixman_double_to_fixed(1.0 / down)) {
    int count = 0;
    params_.reset(pixman_filter_create_separable_convolution(
        &count, step_across_, step_down_, PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_BOX,
        PIXMAN_KERNEL_BOX, 4, 4));
  }

  bool Valid() const { return params_ != nullptr; }
  // Source pixels per destination pixel, 16.16 fixed point.
  pixman_fixed_t StepAcross() const { return step_across_; }
  pixman_fixed_t StepDown() const { return step_down_; }
  int TapsAcross() const { return pixman_fixed_to_int(params_.get()[0]); }
  int TapsDown() const { return pixman_fixed_to_int(params_.get()[1]); }
  int PhaseBitsAcross() const { return pixman_fixed_to_int(params_.get()[2]); }
  int PhaseBitsDown() const { return pixman_fixed_to_int(params_.get()[3]); }
  const pixman_fixed_t* Across(int phase) const { return params_.get() + 4 + phase * TapsAcross(); }
  const pixman_fixed_t* Down(int phase) const {
    return params_.get() + 4 + (1 << PhaseBitsAcross()) * TapsAcross() + phase * TapsDown();
  }

 private:
  pixman_fixed_t step_across_;
  pixman_fixed_t step_down_;
  std::unique_ptr<pixman_fixed_t, FreeParams> params_;
};

// Where the filter stands for one destination pixel along one axis: the phase whose weights apply,
// and the first source pixel they weigh. `position` is the pixel's centre in source coordinates.
struct Placement {
  int phase;
  int first;
};

Placement Place(pixman_fixed_t position, int taps, int phase_bits) {
  const int shift = 16 - phase_bits;
  // Rounded to the middle of its phase, as the filter's weights were made for that point.
  const pixman_fixed_t middle = ((position >> shift) << shift) + ((1 << shift) >> 1);
  const int offset = ((taps << 16) - pixman_fixed_1) >> 1;
  return {(middle & 0xffff) >> shift, pixman_fixed_to_int(middle - pixman_fixed_e - offset)};
}

// The source pixel's centre that destination pixel `index` maps to, on an axis scaled by `step`
// source pixels per destination pixel: rounded as pixman's transform rounds it.
pixman_fixed_t SourceCentre(int index, pixman_fixed_t step) {
  const int64_t centre = static_cast<int64_t>(index) * pixman_fixed_1 + pixman_fixed_1 / 2;
  return static_cast<pixman_fixed_t>((step * centre + 0x8000) >> 16);
}

// The source pixels under the filter, `taps_across` × `taps_down` from (`left`, `top`): read in
// place where the filter lies inside the picture, else copied into `edge` with the picture's edge
// pixels standing in for those beyond it (the edges are extended, not faded).
struct Footprint {
  const uint32_t* first;
  int stride;
};

Footprint PixelsUnder(const Bitmap& source, int left, int top, int taps_across, int taps_down,
                      std::vector<uint32_t>& edge) {
  if (left >= 0 && top >= 0 && left + taps_across <= source.Width() &&
      top + taps_down <= source.Height()) {
    return {source.Data() + static_cast<size_t>(top) * source.Width() + left, source.Width()};
  }
  edge.resize(static_cast<size_t>(taps_across) * taps_down);
  for (int i = 0; i < taps_down; ++i) {
    const int y = std::clamp(top + i, 0, source.Height() - 1);
    for (int j = 0; j < taps_across; ++j) {
      edge[static_cast<size_t>(i) * taps_across + j] =
          source.At(std::clamp(left + j, 0, source.Width() - 1), y);
    }
  }
  return {edge.data(), taps_across};
}

// The sums rounded and clipped to a pixel; its top byte stays clear, as decoded pictures keep it.
uint32_t ToPixel(Lanes sums) {
  uint32_t pixel = 0;
  for (int lane = 0; lane < 3; ++lane) {
    const int value = std::clamp((sums[lane] + 0x8000) >> 16, 0, 0xff);
    pixel |= static_cast<uint32_t>(value) << (8 * lane);
  }
  return pixel;
}

// One destination pixel: the weighted sum of `taps_down` rows of `taps_across` source pixels.
// `weights` holds each weight four times over, once for each byte of a pixel.
uint32_t Convolve(const uint32_t* first, int stride, const int32_t* weights, int taps_across,
                  int taps_down) {
  Lanes sums{};
  for (int i = 0; i < taps_down; ++i, first += stride) {
    for (int j = 0; j < taps_across; ++j, weights += 4) {
      PixelBytes bytes;
      __builtin_memcpy(&bytes, first + j, sizeof bytes);
      sums += __builtin_convertvector(bytes, Lanes) * weights[0];
    }
  }
  return ToPixel(sums);
}

#if defined(__x86_64__)
// The same sum, two source pixels at a time in the eight lanes of AVX2.
__attribute__((target("avx2"))) uint32_t ConvolveAvx2(const uint32_t* first, int stride,
                                                      const int32_t* weights, int taps_across,
                                                      int taps_down) {
  __m256i pairs = _mm256_setzero_si256();
  __m128i singles = _mm_setzero_si128();
  for (int i = 0; i < taps_down; ++i, first += stride) {
    int j = 0;
    for (; j + 2 <= taps_across; j += 2, weights += 8) {
      const __m256i pixels =
          _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + j)));
      const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights));
      pairs = _mm256_add_epi32(pairs, _mm256_mullo_epi32(pixels, weight));
    }
    if (j < taps_across) {
      const __m128i pixel = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(first[j])));
      const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
      singles = _mm_add_epi32(singles, _mm_mullo_epi32(pixel, weight));
      weights += 4;
    }
  }
  const __m128i sums = _mm_add_epi32(
      singles, _mm_add_epi32(_mm256_castsi256_si128(pairs), _mm256_extracti128_si256(pairs, 1)));
  Lanes lanes;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&lanes), sums);
  return ToPixel(lanes);
}
#endif

using ConvolveFunction = uint32_t (*)(const uint32_t*, int, const int32_t*, int, int);

ConvolveFunction FastestConvolve() {
#if defined(__x86_64__)
  static const ConvolveFunction fastest = __builtin_cpu_supports("avx2") ? ConvolveAvx2 : Convolve;
  return fastest;
#else
  return Convolve;
#endif
}

// For one destination row: each phase's weights across multiplied by the row's weights down, each
// product rounded as pixman rounds it, taps_down × taps_across to a phase, each four times over.
void WeighRow(const Filter& filter, const pixman_fixed_t* down, std::vector<int32_t>& weights) {
  const int across = filter.TapsAcross();
  const int taps = across * filter.TapsDown();
  weights.resize((static_cast<size_t>(taps) * 4) << filter.PhaseBitsAcross());
  for (int phase = 0; phase < (1 << filter.PhaseBitsAcross()); ++phase) {
    const pixman_fixed_t* weight_x = filter.Across(phase);
    int32_t* out = &weights[static_cast<size_t>(phase) * taps * 4];
    for (int i = 0; i < filter.TapsDown(); ++i) {
      for (int j = 0; j < across; ++j, out += 4) {
        std::fill_n(out, 4,
                    static_cast<int32_t>((static_cast<int64_t>(weight_x[j]) * down[i] + 0x8000) >> 16));
      }
    }
  }
}

// Without pixman's filter the picture is still shown, only coarser: each pixel takes its nearest source.
Bitmap NearestResampled(const Bitmap& source, Size size) {
  std::fprintf(stderr, "pixman could not resample a picture (%dx%d to %dx%d): drawn unfiltered\n",
               source.Width(), source.Height(), size.width, size.height);
  Bitmap result(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    const int from_y = static_cast<int>(static_cast<int64_t>(y) * source.Height() / size.height);
    for (int x = 0; x < size.width; ++x) {
      const int from_x = static_cast<int>(static_cast<int64_t>(x) * source.Width() / size.width);
      result.Set(x, y, source.At(from_x, from_y) & 0xFFFFFF);
    }
  }
  return result;
}

}  // namespace

Bitmap Resampled(const Bitmap& source, Size size) {
  if (source.Empty() || size.width <= 0 || size.height <= 0) return Bitmap();
  const Filter filter(static_cast<double>(size.width) / source.Width(),
                      static_cast<double>(size.height) / source.Height());
  if (!filter.Valid()) return NearestResampled(source, size);
  const int taps_across = filter.TapsAcross();
  const int taps_down = filter.TapsDown();

  std::vector<Placement> columns(size.width);
  const pixman_fixed_t first_x = SourceCentre(0, filter.StepAcross());
  for (int x = 0; x < size.width; ++x) {
    columns[x] = Place(first_x + x * filter.StepAcross(), taps_across, filter.PhaseBitsAcross());
  }
  Bitmap result(size.width, size.height);
  std::vector<int32_t> weights;
  std::vector<uint32_t> edge;
  const size_t lanes_per_phase = static_cast<size_t>(taps_across) * taps_down * 4;
  const ConvolveFunction convolve = FastestConvolve();
  for (int y = 0; y < size.height; ++y) {
    const Placement row = Place(SourceCentre(y, filter.StepDown()), taps_down, filter.PhaseBitsDown());
    WeighRow(filter, filter.Down(row.phase), weights);
    for (int x = 0; x < size.width; ++x) {
      const Footprint under =
          PixelsUnder(source, columns[x].first, row.first, taps_across, taps_down, edge);
      result.Set(x, y,
                 convolve(under.first, under.stride, &weights[columns[x].phase * lanes_per_phase],
                          taps_across, taps_down));
    }
  }
  return result;
}

}  // namespace tk
