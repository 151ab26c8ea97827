#pragma once

// Everything needed to write views: include this one header.

#include "host/ui/Animation.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Environment.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Transition.hpp"
#include "host/ui/View.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/ui/Views.hpp"
