#include "tamo/frame/Service.h"

bool Service::isAvailable() { return true; }
