#pragma once
// The typing states of a room live together with the other kind in one header.
#include "model/TypingStates.h"
