#pragma once

// Everything a module needs to make its types codable and to read and write them as JSON.
// See host/json/README.md.
#include "host/json/CaseCoding.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/json/Coding.hpp"
#include "host/json/CodingError.hpp"
#include "host/json/CodingValue.hpp"
#include "host/json/Date.hpp"
#include "host/json/Decoder.hpp"
#include "host/json/Encoder.hpp"
#include "host/json/Json.hpp"
#include "host/json/UUID.hpp"
