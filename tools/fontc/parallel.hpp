// Work spread over a few threads: the font tool judges each glyph on its
// own, so glyphs go to threads one at a time as threads come free.
#pragma once

#include <cstddef>
#include <functional>

namespace mq::fontc {

// Calls work(i) for every i below count, on up to eight threads; the first
// exception a call throws is thrown again once all threads are done.
void forEachIndex(size_t count, const std::function<void(size_t)>& work);

}  // namespace mq::fontc
