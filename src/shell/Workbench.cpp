/*
 * Holds the one registered Workbench pointer, which is set and read without locking.
 */
#include "shell/Workbench.h"

namespace shell {

namespace {
Workbench *registered = nullptr;
} // namespace

Workbench *Services() { return registered; }

void SetServices(Workbench *services) { registered = services; }

} // namespace shell
