#include "model/shared_state.h"

int32_t StartTime = 0;
int32_t StopTime = 0;
int32_t ElapsedTime = 0;
ElementArray Pattern;
ElementArray Working;
int16_t ArraySize = 0;
LastFillRecord LastFill;
std::optional<uint32_t> FillSeed;

void CopyPatternToWorking() { Working.All() = Pattern.All(); }

void ResetSharedState() {
  StartTime = StopTime = ElapsedTime = 0;
  Pattern.Clear();
  Working.Clear();
  ArraySize = 0;
  LastFill = {};
}
