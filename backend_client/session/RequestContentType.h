#pragma once

namespace ZTR {

// How the login and the event batches travel.
enum class RequestContentType : int { Json = 0, MessagePack = 1 };

}  // namespace ZTR
