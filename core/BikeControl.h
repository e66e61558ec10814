#pragma once
#include "core/bike/BikeControl.h"
