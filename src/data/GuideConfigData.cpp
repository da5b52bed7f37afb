#include "data/GuideConfigData.h"

void GuideConfigData::Read(std::string_view, std::int32_t) {}
