#pragma once
// The purchase module; it joins the start-up in its place and grows with its own work.
#include "client/ImmediateModule.h"

class IAPModule : public ImmediateModule {};
