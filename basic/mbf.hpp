// MKSMBF$, MKDMBF$, CVSMBF, CVDMBF: numbers in the older interpreters'
// binary format, for the files those programs wrote. A value is its
// exponent byte last (bias 129, 0 for zero), before it the sign bit above
// the mantissa's bits below the hidden leading 1: 23 of them in a single,
// 55 in a double.
#pragma once

#include <string>
#include <string_view>

namespace mq::basic {

// "Overflow" for a value beyond the format's range; values below it give 0.
std::string MksMbf(float value);
std::string MkdMbf(double value);
// "Illegal function call" when the string is shorter than the value.
float CvsMbf(std::string_view fourBytes);
double CvdMbf(std::string_view eightBytes);

}  // namespace mq::basic
