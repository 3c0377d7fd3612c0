#include "source/model/feature/ProPatternWrapper.h"

#include "source/model/feature/Features.h"
#include "source/support/Records.h"

namespace hostlib {

ProPattern* ProPatternWrapper_Alloc() { return newRecord<ProPattern>().release(); }

void ProPattern_Free(ProPattern* pattern) { freeRecord(pattern); }

void ProPatternWrapper_HeaderGet(const ProPattern* pattern, ProFeature* header) {
  ProPatternHeaderGet(pattern, header);
}

void ProPatternWrapper_LeaderGet(const ProPattern* pattern, ProFeature* leader) {
  ProPatternLeaderGet(pattern, leader);
}

void ProPatternWrapper_MemberVisit(const ProPattern* pattern, ItemVisitCallback callback) {
  ProPatternMemberVisit(pattern, FeatureVisitAction, nullptr, toAppData(callback));
}

}  // namespace hostlib
