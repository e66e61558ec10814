#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

namespace hs {

// Vectors agree within tol on every component; failures print both as text.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
  if (Vector3::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " != " << expected.ToString();
}

}  // namespace hs
