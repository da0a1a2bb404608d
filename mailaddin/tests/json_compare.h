// Comparing JSON values in Qt Test: QCOMPARE cannot print them.
#pragma once

#include <QTest>
#include <nlohmann/json.hpp>
#include <string>

// Both arguments are turned into JSON values first, so each is evaluated once although the failure
// message uses it again. A mismatch returns from the calling function, which must therefore be
// void.
#define QCOMPARE_JSON(actual, expected)                                                       \
  do {                                                                                        \
    const nlohmann::json actual_ = (actual);                                                  \
    const nlohmann::json expected_ = (expected);                                              \
    QVERIFY2(actual_ == expected_, (actual_.dump() + "\n   expected " + expected_.dump()).c_str()); \
  } while (false)
