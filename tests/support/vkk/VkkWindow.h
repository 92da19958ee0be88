// The wolf, goat and cabbage window in the headless mode, made, shown and activated for each test.
#pragma once

#include <gtest/gtest.h>

#include "Unit2.h"

class TVkkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Application.CreateForm(Form2);
    ASSERT_NE(Form2, nullptr);
    Application.Run();
  }
  void TearDown() override { Application.InitializeHeadless(); }
};
