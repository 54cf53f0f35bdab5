/*
 * Joins the rules page's name to the server address; empty without a server.
 */
#include "data/Constant.h"

#include "data/Config.h"

std::string Constant::LotteryRule_url() { return Config::HTTP_URL("rules.html"); }
