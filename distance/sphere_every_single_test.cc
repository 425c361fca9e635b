// ArcOfCosine against ArcOfCosineReference on every single from -1 to 1,
// some 2.1 billion of them, bit for bit: the proof, for the C library the
// program is linked with, that the double path stores what acosl stores.
// Shared among the cores; ctest labels it slow.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "distance/sphere.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

TEST(SphereEverySingleTest, ArcOfCosineStoresWhatAcoslStoresForEverySingle) {
  ResetArithmetic();
  const float degrees_per_radian = ComputeAngleConstants().degrees_per_radian;
  constexpr uint32_t kOne = 0x3f800000u;  // the bits of 1.0f
  // Slices of the bit patterns, taken by the threads in turn.
  constexpr uint32_t kSlice = 1u << 20;
  std::atomic<uint32_t> next{0};
  std::atomic<uint64_t> differences{0};
  std::mutex first_mutex;
  std::vector<float> first;  // the first few cosines that differ

  const auto work = [&] {
    for (;;) {
      const uint32_t begin = next.fetch_add(kSlice);
      if (begin > kOne) return;
      const uint32_t end = begin + std::min(kSlice, kOne + 1 - begin);
      for (uint32_t bits = begin; bits != end; ++bits) {
        for (const float sign : {1.0f, -1.0f}) {
          const float cosine = sign * std::bit_cast<float>(bits);
          if (std::bit_cast<uint32_t>(
                  ArcOfCosine(cosine, degrees_per_radian)) !=
              std::bit_cast<uint32_t>(
                  ArcOfCosineReference(cosine, degrees_per_radian))) {
            ++differences;
            const std::lock_guard<std::mutex> lock(first_mutex);
            if (first.size() < 5) first.push_back(cosine);
          }
        }
      }
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < cores; ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(differences.load(), 0u);
  for (const float cosine : first) {
    ADD_FAILURE() << "cosine " << std::hexfloat << cosine;
  }
  std::printf("%u threads\n", cores);
}

}  // namespace
}  // namespace airdist
