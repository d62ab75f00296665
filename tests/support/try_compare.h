// Waiting for what the event loop brings: QTRY_COMPARE and QTRY_VERIFY in a form that Qt 6.4 and
// Qt 6.8 both compile without a warning (from Qt 6.7 on, Qt's macros narrow their timeout's
// count to int at the line that uses them, which -Wconversion reports there). Each processes
// events until its condition holds, five seconds at most, then compares or verifies as QCOMPARE
// and QVERIFY do, with their report.
#pragma once

#include <QtTest>

#define TRY_COMPARE(actual, expected)                                                              \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

#define TRY_VERIFY(condition)                                                                      \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(condition); }));          \
        QVERIFY(condition);                                                                        \
    } while (false)
