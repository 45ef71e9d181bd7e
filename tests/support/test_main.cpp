/*
 * Runs all tests under one QApplication, which outlives them.
 */
#include <gmock/gmock.h>

#include "support/offscreen_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto application = lumbo::test::MakeOffscreenApplication(argc, argv);
  return RUN_ALL_TESTS();
}
