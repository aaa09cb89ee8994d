/*
 * Both lookups return null without an input system or while the sensor is not marked present, so
 * callers must check the result.
 */
#include "engine/input/sensors.h"

#include "engine/input/input_system.h"

namespace eng {

Accelerometer* Accelerometer::current() {
    InputSystem* input = InputSystem::Find();
    return input && input->accelerometer().present() ? &input->accelerometer() : nullptr;
}

AttitudeSensor* AttitudeSensor::current() {
    InputSystem* input = InputSystem::Find();
    return input && input->attitude().present() ? &input->attitude() : nullptr;
}

}  // namespace eng
