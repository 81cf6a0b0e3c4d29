// The BASIC run time the toolkit and programs call, statement by statement.
#pragma once

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/program.hpp"
#include "basic/strings.hpp"
#include "basic/text.hpp"
