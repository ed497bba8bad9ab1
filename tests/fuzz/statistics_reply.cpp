// The event-log server's statistics reply: any body gives four digit texts or nothing.
#include "foundation/httpEventLog.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(vt::fuzz::asText(data, size));
  vt::parseStatistics(body);
  return 0;
}
