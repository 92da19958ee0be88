// The wolf, goat and cabbage window in the headless mode, made and activated for each test.
#pragma once

#include <gtest/gtest.h>

#include "Unit2.h"

class TVkkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Application.CreateForm(Form2);
    ASSERT_NE(Form2, nullptr);
    Application.Activate(Form2);
  }
  void TearDown() override { Application.InitializeHeadless(); }
};
