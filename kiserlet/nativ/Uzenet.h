// The experiment program's lines on standard error: CP852 inside, UTF-8 outside, one line each, never after a progress line.
#pragma once
#include <string_view>

void HibaUzenet(std::string_view Cp852);
