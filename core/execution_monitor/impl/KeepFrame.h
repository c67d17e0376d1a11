#pragma once
// The stack walkers skip a fixed number of their own frames. A call in tail position may be
// compiled into a jump, which removes the caller's frame and shifts every skip count; this
// empty barrier after the call keeps the frame.
#define EXECUTION_MONITOR_KEEP_FRAME() asm volatile("" ::: "memory")
