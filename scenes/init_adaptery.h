#pragma once

namespace scenes {

// The advert switches and the adapters of outside services, each a root object of "Init", so
// they live for the process.
void BuildAdaptery();

}  // namespace scenes
