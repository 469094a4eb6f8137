// Joypad 1 on SDL's virtual pads: a pad SDL knows puts the default assignment on its face buttons
// and Start whatever order its driver numbers them in, any other pad keeps the raw numbering,
// sticks count only past the dead zone, and pads come and go while the game runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless_platform.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

constexpr int kDown = 0x1;
constexpr int kLeft = 0x2;
constexpr int kRight = 0x4;
constexpr int kUp = 0x8;
// The buttons of the default assignment in system.ini.
constexpr int kShot = 8;
constexpr int kBomber = 3;
constexpr int kAuto = 4;
constexpr int kBurst = 1;
constexpr int kPause = 9;

int Bit(int button) { return 0x10 << (button - 1); }

constexpr Uint16 kTestVendor = 0x7e57;
constexpr Uint16 kKnownProduct = 0x0001;
constexpr Uint16 kUnknownProduct = 0x0002;

// A generic USB pad as its driver numbers it: Y B A X, shoulders, triggers as buttons, Back,
// Start, Guide, a stick click, the d-pad as a hat. Raw button 8 is Back, so reading this pad
// raw would put Shot there.
constexpr const char* kTestPadMapping =
    "telum test pad,a:b2,b:b1,x:b3,y:b0,leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,"
    "righttrigger:b7,back:b8,start:b9,guide:b10,leftstick:b11,dpup:h0.1,dpright:h0.2,"
    "dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,rightx:a2,righty:a3,platform:Linux,";

// A virtual pad, open on the test's side so the test can move its buttons, axes and hat.
class VirtualPad {
  public:
    VirtualPad(SDL_JoystickType type, Uint16 product) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = static_cast<Uint16>(type);
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.nhats = 1;
        desc.vendor_id = kTestVendor;
        desc.product_id = product;
        desc.name = "telum test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        handle_ = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { Detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return handle_ != nullptr; }
    std::string Guid() const {
        char text[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(handle_), text, sizeof text);
        return text;
    }
    void Button(int raw, bool down) { SDL_JoystickSetVirtualButton(handle_, raw, down ? 1 : 0); }
    void Axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, axis, value); }
    void Hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }
    void Detach() {
        if (handle_ == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(handle_);
        SDL_JoystickClose(handle_);
        handle_ = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
    }

  private:
    SDL_Joystick* handle_ = nullptr;
};

// Pad 1 as the game reads it after the game's own event pump has run.
int PadBits() {
    ProcessMessage();
    return platform::internal::JoypadBits();
}

class PlatformJoypad : public platform_test::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The headless window never has the focus SDL wants before it passes a press on.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_TRUE(platform::internal::OpenJoypads());
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is attached: it would be pad 1";
    }
    void TearDown() override {
        platform::internal::CloseJoypads();
        HeadlessTest::TearDown();
    }
    // Attaches a pad SDL knows through the test pad's mapping, as the game finds it at start-up.
    static void AttachKnownPad(VirtualPad* pad) {
        ASSERT_TRUE(pad->Attached());
        ASSERT_EQ(SDL_GameControllerAddMapping((pad->Guid() + "," + kTestPadMapping).c_str()), 1);
    }
};

TEST_F(PlatformJoypad, KnownPadNumbersButtonsByPosition) {
    VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, kKnownProduct);
    AttachKnownPad(&pad);
    ASSERT_EQ(PadBits(), 0);
    ASSERT_TRUE(platform::internal::JoypadIsKnown());
    const struct {
        const char* name;
        int raw;          // the pad's own button number (kTestPadMapping)
        int game_button;  // 0: none
    } cases[] = {
        {"A, south: Shot", 2, kShot},
        {"B, east: Bomber", 1, kBomber},
        {"X, west: Auto", 3, kAuto},
        {"Y, north: Burst", 0, kBurst},
        {"Start: Pause", 9, kPause},
        {"left trigger", 6, 2},
        {"left shoulder", 4, 5},
        {"right shoulder", 5, 6},
        {"Back", 8, 7},
        {"right trigger", 7, 10},
        {"Guide", 10, 0},
        {"left stick click", 11, 0},
    };
    for (const auto& c : cases) {
        pad.Button(c.raw, true);
        EXPECT_EQ(PadBits(), c.game_button == 0 ? 0 : Bit(c.game_button)) << c.name;
        pad.Button(c.raw, false);
        EXPECT_EQ(PadBits(), 0) << c.name << " released";
    }
}

TEST_F(PlatformJoypad, UnknownPadKeepsRawNumbering) {
    VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, kUnknownProduct);
    ASSERT_EQ(PadBits(), 0);
    EXPECT_FALSE(platform::internal::JoypadIsKnown());
    for (int raw = 0; raw < 15; ++raw) {
        pad.Button(raw, true);
        // raw buttons past the tenth are no game button
        EXPECT_EQ(PadBits(), raw < 10 ? Bit(raw + 1) : 0) << "raw button " << raw;
        pad.Button(raw, false);
    }
    EXPECT_EQ(PadBits(), 0);
}

TEST_F(PlatformJoypad, DirectionsFromHatAndLeftStickPastTheDeadZone) {
    constexpr Sint16 kPast = 13107;  // 40% of the travel
    constexpr Sint16 kBelow = 9830;  // 30%
    constexpr int kNoHat = -1;
    const struct {
        const char* name;
        int hat;  // kNoHat: the axis instead
        int axis;
        Sint16 value;
        int bits;
    } cases[] = {
        {"hat up", SDL_HAT_UP, 0, 0, kUp},
        {"hat down-left", SDL_HAT_LEFTDOWN, 0, 0, kDown | kLeft},
        {"hat right", SDL_HAT_RIGHT, 0, 0, kRight},
        {"stick right", kNoHat, 0, kPast, kRight},
        {"stick left, full", kNoHat, 0, SDL_JOYSTICK_AXIS_MIN, kLeft},
        {"stick down", kNoHat, 1, kPast, kDown},
        {"stick up", kNoHat, 1, -kPast, kUp},
        {"stick right, inside the dead zone", kNoHat, 0, kBelow, 0},
        {"stick up, inside the dead zone", kNoHat, 1, -kBelow, 0},
        {"right stick", kNoHat, 2, SDL_JOYSTICK_AXIS_MAX, 0},
    };
    for (const bool known : {true, false}) {
        VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, known ? kKnownProduct : kUnknownProduct);
        if (known) AttachKnownPad(&pad);
        ASSERT_EQ(PadBits(), 0);
        ASSERT_EQ(platform::internal::JoypadIsKnown(), known);
        for (const auto& c : cases) {
            if (c.hat == kNoHat) {
                pad.Axis(c.axis, c.value);
            } else {
                pad.Hat(static_cast<Uint8>(c.hat));
            }
            EXPECT_EQ(PadBits(), c.bits) << c.name << (known ? " (known pad)" : " (raw pad)");
            pad.Axis(c.axis, 0);
            pad.Hat(SDL_HAT_CENTERED);
        }
        pad.Detach();
        ASSERT_EQ(PadBits(), 0);
    }
}

// Each way SDL comes to know a pad puts Shot on its south button.
TEST_F(PlatformJoypad, EveryMappingSourceMakesAPadKnown) {
    // The test pad's GUID, to write its mapping down before the game starts.
    std::string guid;
    {
        VirtualPad probe(SDL_JOYSTICK_TYPE_UNKNOWN, kKnownProduct);
        guid = probe.Guid();
    }
    const std::string mapping = guid + "," + kTestPadMapping;
    const std::filesystem::path folder = platform_test::ScratchFolder() / "pad-game";
    std::filesystem::create_directories(folder);
    const std::filesystem::path start_folder = std::filesystem::current_path();

    enum class Source { kFile, kEnvironment, kSdlItself };
    const struct {
        const char* name;
        Source source;
        SDL_JoystickType type;
        int south_raw;
    } cases[] = {
        {"gamecontrollerdb.txt in the game folder", Source::kFile, SDL_JOYSTICK_TYPE_UNKNOWN, 2},
        {"SDL_GAMECONTROLLERCONFIG", Source::kEnvironment, SDL_JOYSTICK_TYPE_UNKNOWN, 2},
        // SDL maps a virtual game controller itself: A is its first button
        {"SDL's own mapping", Source::kSdlItself, SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0},
    };
    for (const auto& c : cases) {
        platform::internal::CloseJoypads();  // forgets every mapping added so far
        std::filesystem::remove(folder / "gamecontrollerdb.txt");
        if (c.source == Source::kFile) {
            std::ofstream(folder / "gamecontrollerdb.txt") << "# pads this game folder adds\n"
                                                           << mapping << "\n";
        }
        if (c.source == Source::kEnvironment)
            setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
        std::filesystem::current_path(folder);
        const bool opened = platform::internal::OpenJoypads();
        std::filesystem::current_path(start_folder);
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        ASSERT_TRUE(opened) << c.name;

        VirtualPad pad(c.type, kKnownProduct);
        EXPECT_EQ(PadBits(), 0) << c.name;
        EXPECT_TRUE(platform::internal::JoypadIsKnown()) << c.name;
        pad.Button(c.south_raw, true);
        EXPECT_EQ(PadBits(), Bit(kShot)) << c.name;
    }
}

TEST_F(PlatformJoypad, PadsComeAndGoWhileTheGameRuns) {
    EXPECT_EQ(platform::internal::AttachedJoypadCount(), 0);
    EXPECT_EQ(PadBits(), 0);

    VirtualPad first(SDL_JOYSTICK_TYPE_UNKNOWN, kUnknownProduct);
    first.Button(0, true);
    EXPECT_EQ(PadBits(), Bit(1)) << "a pad attached after the start is pad 1";
    EXPECT_EQ(platform::internal::AttachedJoypadCount(), 1);

    VirtualPad second(SDL_JOYSTICK_TYPE_UNKNOWN, kKnownProduct);
    AttachKnownPad(&second);
    second.Button(2, true);  // its A
    EXPECT_EQ(PadBits(), Bit(1)) << "the first pad stays pad 1";
    EXPECT_EQ(platform::internal::AttachedJoypadCount(), 2);
    EXPECT_FALSE(platform::internal::JoypadIsKnown());

    first.Detach();
    EXPECT_EQ(PadBits(), Bit(kShot)) << "the pad left over becomes pad 1";
    EXPECT_TRUE(platform::internal::JoypadIsKnown());
    EXPECT_EQ(platform::internal::AttachedJoypadCount(), 1);

    second.Detach();
    EXPECT_EQ(PadBits(), 0);
    EXPECT_EQ(platform::internal::AttachedJoypadCount(), 0);
}

}  // namespace
