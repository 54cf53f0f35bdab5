#include "data/Constant.h"

#include "data/Config.h"

std::string Constant::LotteryRule_url() { return std::string(Config::HTTP_URL) + "rules.html"; }
