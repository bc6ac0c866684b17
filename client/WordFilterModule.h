#pragma once
// The word filter; it joins the start-up in its place and grows with its own work.
#include "client/ImmediateModule.h"

class WordFilterModule : public ImmediateModule {};
