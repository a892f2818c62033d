// The line builder as the start button knows it, without the line builder's header.
#pragma once

namespace game {

// way_builder takes it as a base: preparing the train announces the first station through it.
class StationAnnouncer {
public:
    virtual void changeInformator() = 0;

protected:
    ~StationAnnouncer() = default;
};

}  // namespace game
