/*
 * Checks that the image codec reads headers, decodes stills and animations and rejects broken
 * input, and that VideoPlayer shows a clip's frames on time. The input is a computed bitmap, bytes
 * spelled out in the code, or GIF files from the fixtures directory. Probing and decoding are
 * tested apart, since ProbeImage gives format, size and frame count without handing out pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Storage.h"
#include "engine/VideoPlayer.h"

namespace {

using engine::ImageFormat;

// The result of ReadFile is dereferenced unchecked, so the named file must exist. The probe table
// calls this while the tests are being registered, before the first one runs.
std::string Fixture(const std::string& name) {
    return *engine::ReadFile(std::filesystem::path(TARNVALE_FIXTURES_DIR) / "inhouse_ads" / name);
}

engine::Bitmap Gradient(int width, int height) {
    engine::Bitmap bitmap(width, height);
    // The cast wraps at 256, so byte 37 (259) becomes 3. As 7 is odd, values repeat only after 256
    // bytes; the 84 bytes of a 7 by 3 bitmap all differ, and a swapped channel or row would show.
    // Alpha varies too.
    for (size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = static_cast<uint8_t>(i * 7);
    return bitmap;
}

TEST(ImageCodec, APngRoundTripKeepsEveryPixel) {
    const engine::Bitmap original = Gradient(7, 3);
    const std::string png = engine::EncodePng(original);
    auto header = engine::ProbeImage(png);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Png);
    EXPECT_EQ(header->width, 7);
    EXPECT_EQ(header->height, 3);
    auto decoded = engine::DecodeImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

// With known false, the fields after it are not compared.
struct ProbeCase {
    const char* name;
    std::string bytes;
    bool known;
    ImageFormat format;
    int width, height, frames;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of a dump of its
// bytes.
void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.name;
}

class Probes : public testing::TestWithParam<ProbeCase> {};

TEST_P(Probes, HeadersGiveFormatSizeAndFrames) {
    const ProbeCase& c = GetParam();
    auto header = engine::ProbeImage(c.bytes);
    ASSERT_EQ(header.has_value(), c.known);
    if (!c.known) return;
    EXPECT_EQ(header->format, c.format);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
    EXPECT_EQ(header->frames, c.frames);
}

// A JPEG start: SOI, an APP0 segment, then a baseline frame of 640x480.
const std::string kJpegStart = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) +
                               std::string("\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80\x03", 10);

// The JPEG bytes store height before width: 01 E0 is 480 and 02 80 is 640. They hold no picture
// data, so the header must be enough. A GIF has its size in the first ten bytes, yet the one cut
// to 40 bytes must be unknown: a readable size alone does not do.
INSTANTIATE_TEST_SUITE_P(
    Table, Probes,
    testing::Values(ProbeCase{"jpeg", kJpegStart, true, ImageFormat::Jpeg, 640, 480, 1},
                    ProbeCase{"gif", Fixture("video_landscape.gif"), true, ImageFormat::Gif, 32, 18,
                              4},
                    ProbeCase{"many_frames", Fixture("video_too_many_frames.gif"), true,
                              ImageFormat::Gif, 1920, 1080, 40},
                    ProbeCase{"text", "hello, not a picture", false, ImageFormat::Png, 0, 0, 0},
                    ProbeCase{"cut_gif", Fixture("video_landscape.gif").substr(0, 40), false,
                              ImageFormat::Gif, 0, 0, 0},
                    ProbeCase{"empty", "", false, ImageFormat::Png, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCodec, AGifDecodesEveryFrameWithItsDelay) {
    auto animation = engine::DecodeAnimation(Fixture("video_portrait.gif"));
    ASSERT_TRUE(animation);
    ASSERT_EQ(animation->frames.size(), 4u);
    EXPECT_EQ(animation->frames[0].width, 18);
    EXPECT_EQ(animation->frames[0].height, 32);
    EXPECT_EQ(animation->delaysMs[0], 100);
    // Frames are solid colours of the palette in turn.
    EXPECT_NE(animation->frames[0].rgba[0], animation->frames[1].rgba[0]);
}

TEST(ImageCodec, BrokenFilesDoNotDecode) {
    std::string png = engine::EncodePng(Gradient(4, 4));
    // A PNG's signature and first chunk take 33 bytes, so the cut falls inside that chunk's
    // checksum.
    EXPECT_FALSE(engine::DecodeImage(png.substr(0, 30)));
    EXPECT_FALSE(engine::DecodeImage("not an image"));
    EXPECT_FALSE(engine::DecodeAnimation(""));
}

TEST(VideoPlayer, PlaysTheClipFrameByFrameIntoItsTarget) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    const auto file = world.dataDir() / "clip.gif";
    ASSERT_TRUE(engine::WriteFileAtomic(file, Fixture("video_landscape.gif")));
    auto* object = engine::GameObject::Create("Player");
    auto* image = object->AddComponent<engine::Image>();
    auto* player = object->AddComponent<engine::VideoPlayer>();
    player->url = file.string();
    // The target's size differs from the clip's 32 by 18; Play has to cope with that.
    player->targetTexture = std::make_shared<engine::RenderTexture>(1920, 1080);
    player->targetImage = image;
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->frameCount(), 4);
    EXPECT_EQ(image->sprite, player->targetTexture->current());
    // At 0.25 s the third frame, index 2, is showing, as it covers 0.2 to 0.3 s. Another 0.2 s
    // makes 0.45 s, which is 0.05 s into the second round of the 0.4 s clip, so the index is 0
    // again.
    world.RunFor(0.25);  // 0.1 s a frame
    EXPECT_EQ(player->frameIndex(), 2);
    world.RunFor(0.2);  // past the last frame it starts over
    EXPECT_EQ(player->frameIndex(), 0);
    EXPECT_EQ(image->sprite, player->targetTexture->current());

    player->url = (world.dataDir() / "missing.gif").string();
    // The looping clip has not been stopped, so a failed Play must also end the playback that was
    // under way.
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
