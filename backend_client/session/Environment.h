#pragma once

namespace ZTR {

// Which servers the library talks to.
enum class Environment : int { Production = 0, Development = 1 };

}  // namespace ZTR
