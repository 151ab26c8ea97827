#pragma once

// Subjects, published properties, subscriptions and their bridges to tasks in one include.
#include "host/reactive/Cancellable.hpp"
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/reactive/Published.hpp"
#include "host/reactive/Publisher.hpp"
#include "host/reactive/PublisherAsync.hpp"
