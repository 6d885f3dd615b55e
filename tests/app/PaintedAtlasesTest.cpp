/*
 * Looks pictures up by name in sprite atlases that code registers, and checks their sizes and that
 * asking again yields the very same sprite object. The first test walks a table of atlases: it
 * registers one, finds its pictures through engine::SpriteAtlases, then registers it again and
 * repeats the lookups. The second asks tutorial_art for its pictures directly, with no registering
 * call of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "liveops/ranking/RaceArt.h"
#include "online/LoginArt.h"
#include "online/MailArt.h"
#include "online/SettingsArt.h"
#include "progression/MissionArt.h"
#include "progression/TaskIconArt.h"
#include "restaurant/tutorial/TutorialArt.h"

namespace {

struct Picture {
    std::string name;
    int width, height;
};

struct PaintedAtlas {
    const char* address;
    void (*registerArt)();
    std::vector<std::string> pictures;  // all 128 x 128
};

// The atlases whose pictures come from a table, each with every picture the
// screens ask it for.
const PaintedAtlas kAtlases[] = {
    {mission_art::kAtlas,
     mission_art::Register,
     {mission_art::kCalendar, mission_art::kChest, mission_art::kChestOpen}},
    {mail_art::kAtlas,
     mail_art::Register,
     {mail_art::kGift, mail_art::kInfo, mail_art::kLink, mail_art::kPencil, mail_art::kEnvelope}},
    {settings_art::kAtlas, settings_art::Register, {settings_art::kGear, settings_art::kStar}},
    {login_art::kAtlas,
     login_art::Register,
     {login_art::kFacebook, login_art::kGoogle, login_art::kApple, login_art::kCloud,
      login_art::kGem}},
    {race_art::kAtlas,
     race_art::Register,
     {race_art::kCrown, race_art::kRacer, race_art::kFlag, race_art::kTrophy,
      race_art::GiftSprite(2), race_art::MedalSprite(1), race_art::AvatarSprite("3")}},
    {task_icon_art::kAtlas, task_icon_art::Register, {task_icon_art::kDayGift}},
};

TEST(PaintedAtlases, RegisterOnceAndPaintEveryPictureTheirScreensAskFor) {
    for (const PaintedAtlas& atlas : kAtlases) {
        SCOPED_TRACE(atlas.address);
        atlas.registerArt();
        // Holding the shared pointers keeps the first sprites alive, so a sprite painted anew
        // could not land on an old address and pass as equal.
        std::vector<std::shared_ptr<engine::Sprite>> painted;
        for (const std::string& name : atlas.pictures) {
            auto sprite = engine::SpriteAtlases::Find(atlas.address, name);
            // ASSERT stops before the null pointer is read below; it leaves the whole test, so
            // later atlases are not tried.
            ASSERT_TRUE(sprite) << name;
            EXPECT_EQ(sprite->size().x, 128) << name;
            EXPECT_EQ(sprite->size().y, 128) << name;
            painted.push_back(sprite);
        }
        // An unknown name in a registered atlas must give null, not a substitute picture.
        EXPECT_FALSE(engine::SpriteAtlases::Find(atlas.address, "no_such_picture"));

        // Registering again keeps the pictures painted so far.
        atlas.registerArt();
        for (size_t i = 0; i < painted.size(); ++i) {
            EXPECT_EQ(engine::SpriteAtlases::Find(atlas.address, atlas.pictures[i]), painted[i]);
        }
    }
}

TEST(PaintedAtlases, TutorialPicturesKeepTheirSizesAndTheSpeechBubbleStretches) {
    const Picture pictures[] = {
        {tutorial_art::kChef, 256, 256},  {tutorial_art::kOwner, 256, 256},
        {tutorial_art::kGuest, 256, 256}, {tutorial_art::kSpeech, 256, 256},
        {tutorial_art::kFrame, 256, 256}, {tutorial_art::kArrow, 128, 128},
        {tutorial_art::kGift, 256, 256},
    };
    for (const Picture& picture : pictures) {
        auto sprite = tutorial_art::Sprite(picture.name);
        ASSERT_TRUE(sprite) << picture.name;
        EXPECT_EQ(sprite->size().x, picture.width) << picture.name;
        EXPECT_EQ(sprite->size().y, picture.height) << picture.name;
        // Both sides must agree: for kChef the border is empty and the name differs, true and
        // true; for kSpeech both are false, so the bubble must have a border.
        EXPECT_EQ(sprite->border.empty(), picture.name != tutorial_art::kSpeech) << picture.name;
        EXPECT_EQ(tutorial_art::Sprite(picture.name), sprite) << picture.name;
    }
    EXPECT_FALSE(tutorial_art::Sprite("no_such_picture"));
}

}  // namespace
