// References from the data to assets that content code builds at start-up: procedural sprites,
// sound recipes and object templates, each named by an id (empty = no reference).
#pragma once

#include <string>

namespace gh {

using SpriteRef = std::string;
using AudioClipRef = std::string;
using TemplateRef = std::string;

}  // namespace gh
