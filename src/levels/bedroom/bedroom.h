#pragma once

#include "levels/bedroom/fish_box_popup.h"
#include "levels/bedroom/room_tools.h"
#include "levels/bedroom/tidying.h"

namespace quorvamel {

/// Level 5, the bedroom: toys and trash, three wipes, things to set right, the fish box, and last
/// the carpet and the floor. It only joins its phases into one story.
class BedroomNew : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    BedroomNew();
    ~BedroomNew() override;

private:
    void viewStart();
    void offerFishBox();
    void openFishBox();
    void FishNext_Method();
    void finish();
    bool pressNextAtEnd(Vec2 point);

    bedroom::Room room_;
    bedroom::Tidying tidying_;
    bedroom::RoomTools tools_;
    bedroom::FishBoxPopup fishBox_;
};

}  // namespace quorvamel
