/*
 * Runs a statement in a try block and reports a missing throw or a different message as a
 * non-fatal GoogleTest failure, so the test goes on.
 */
#pragma once
// Asserts that a call stops with vt::FatalError carrying exactly the given message.

#include <gtest/gtest.h>

#include <string>

#include "base/fatal.h"

// Other exception types pass through uncaught.
#define VT_EXPECT_FATAL(statement, message)                       \
  do {                                                            \
    try {                                                         \
      statement;                                                  \
      ADD_FAILURE() << "expected the fatal error: " << (message); \
    } catch (const ::vt::FatalError& error) {                     \
      EXPECT_EQ(std::string(error.what()), std::string(message)); \
    }                                                             \
  } while (false)
