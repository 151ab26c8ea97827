#pragma once

// The whole asynchronous runtime in one include.
#include "host/async/AsyncJobQueue.hpp"
#include "host/async/AsyncStream.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/CancellationError.hpp"
#include "host/async/Channel.hpp"
#include "host/async/CheckedContinuation.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/RunOnWorker.hpp"
#include "host/async/SerialQueue.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/Task.hpp"
#include "host/async/TaskGroup.hpp"
#include "host/async/WorkerPool.hpp"
