// The settings table lives in the run; its accessor is in the header.
#include "video/video_data.hpp"
