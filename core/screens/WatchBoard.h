#pragma once
// The open spectator screen; Ins is none while none is open. While it is
// open the local input places no stone and the board's TV cells stay off.
#include "core/screens/Published.h"

class WatchBoard : public Published<WatchBoard> {};
