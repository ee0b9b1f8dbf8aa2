#pragma once

#include "engine/core/Service.h"

#include <string>

namespace com::mirvok::orvanes {

/// Where the attribution tracker sends its records. The desktop runs none, so there nothing leaves the machine.
class AttributionService : public engine::Service<AttributionService> {
public:
    struct AdRevenue {
        std::string adPlatform;
        std::string currency;
        double revenue = 0;
    };

    virtual ~AttributionService() = default;

    virtual void RecordEvent(const std::string& name) = 0;
    virtual void RecordAdRevenue(const AdRevenue& record) = 0;
};

} // namespace com::mirvok::orvanes
