// The image family in one include: PCX header, files and decoders, the
// picture display and the slide transitions.
#pragma once

#include "image/displpcx.hpp"
#include "image/pcxdecode.hpp"
#include "image/pcxfile.hpp"
#include "image/pcxheadr.hpp"
#include "image/slides.hpp"
