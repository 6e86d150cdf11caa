#pragma once

#include "levels/bedroom/room.h"
#include "levels/common/dustbin.h"

namespace quorvamel::bedroom {

/// What is done by hand: toys into their box, trash into the bin and, after the wiping, two things
/// to tap straight and three to carry to their places.
class Tidying {
public:
    Tidying(Level& level, Room& room);

    /// Starts the toys, which lead on to the trash.
    void bringToyBox();
    Signal<> trashGone;

    /// Starts the tap items, which lead on to the arranging.
    void offerTapItems();
    Signal<> arranged;

private:
    void addToys();
    void addTrash();
    void addArrangeItems();

    // The steps, in playing order.
    void MoveMethodBedRooom_9();
    void bringDustbin();
    void MoveMethodBedRooom_10();
    void raiseVase();
    void straightenPicture();
    void BeganMethodBedRooom_4(Sprite& item);
    void BeganMethodBedRooom_5();
    void MoveMethodBedRooom_11();
    void EndMethodBedRooom_5();

    Sprite& arrangePlace() const { return *room_.arrangePlaces[arrangeItems_.index()]; }

    Level& level_;
    Room& room_;
    std::vector<Sprite*> trashSprites_;
    std::vector<Sprite*> toySprites_;
    Dustbin toyBox_;
    std::vector<Sprite*> boxedToys_;
    Dustbin bin_;
    Pieces toys_;
    Pieces trash_;
    Pieces arrangeItems_;
};

}  // namespace quorvamel::bedroom
