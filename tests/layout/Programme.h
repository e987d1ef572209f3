// The run of the program that the layout and font tests share.
#pragma once

#include "tools/session/Seance.h"

Seance& Programme();
