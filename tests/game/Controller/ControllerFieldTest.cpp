/*
 * Checks how ControllerField reports assignments through ValueChanged, how Controller hands out a
 * single instance, and how ClassState keeps one bound object for a type. The field tests subscribe
 * lambdas and compare what they recorded. The lifetime test counts constructions in g_constructed,
 * which both helper types share, so a serial tells when its object was made relative to the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/ControllerRegistry.h"
#include "Controller/Utils/ClassState.h"
#include "Controller/Utils/Controller.h"
#include "Controller/Utils/ControllerField.h"

TEST(ControllerField, InitialValueRaisesNothingAndEveryAssignmentRaisesOnce) {
    ControllerField<float> field(1.0f);
    std::vector<float> seen;
    field.ValueChanged.Subscribe([&](ControllerField<>& sender) {
        EXPECT_EQ(&sender, &field);
        seen.push_back(field.Value());
    });
    EXPECT_TRUE(seen.empty());

    field.SetValue(1.0f); // equal value: raised again
    field.SetValue(1.5f);
    field.SetValue(1.5f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 1.5f, 1.5f}));
}

TEST(ControllerField, WithoutSubscribersTheValueChangesSilently) {
    ControllerField<int> field(3);
    field.SetValue(7);
    EXPECT_EQ(field.Value(), 7);
    field.OnValueChanged(); // no handler: nothing to call, nothing fails
    EXPECT_EQ(field.Value(), 7);
}

TEST(ControllerField, HandlersRunDepthFirstInsideTheAssignment) {
    ControllerField<int> first(0), second(0);
    std::vector<int> order;
    first.ValueChanged.Subscribe([&](ControllerField<>&) {
        order.push_back(1);
        // This assignment runs the handler of second before it returns, so 2 lands between 1 and
        // 3; a queued notification would give 1, 3, 2.
        second.SetValue(first.Value() * 10);
        order.push_back(3);
    });
    second.ValueChanged.Subscribe([&](ControllerField<>&) { order.push_back(2); });
    first.SetValue(4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second.Value(), 40);
}

namespace {

int g_constructed = 0;

class CountingController : public Controller<CountingController> {
public:
    int Serial = 0;

private:
    // The constructor is private, so Singleton needs friendship to create the instance.
    friend class Singleton<CountingController>;
    CountingController() : Serial(++g_constructed) {}
};

struct CountingState {
    CountingState() : Serial(++g_constructed) {}
    int Serial;
};

} // namespace

TEST(ControllerLifetime, OneInstancePerRunUntilTestsResetTheWorld) {
    ControllerRegistry::ResetForTests();
    // Zeroed so that serials start at 1: the controller takes 1 and the state 2, and after the
    // second reset the new objects take 3 and 4.
    g_constructed = 0;
    CountingController& a = CountingController::I();
    CountingController& b = CountingController::I();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Serial, 1);
    EXPECT_EQ(ClassState<CountingState>().Serial, 2);
    EXPECT_EQ(ClassState<CountingState>().Serial, 2); // bound once
    EXPECT_EQ(g_constructed, 2);

    ControllerRegistry::ResetForTests();
    EXPECT_EQ(CountingController::I().Serial, 3);     // made again on next use
    EXPECT_EQ(ClassState<CountingState>().Serial, 4); // and bound again
}
