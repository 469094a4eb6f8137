// Joypad 1, the first pad attached. A pad SDL knows (its own mapping database, the
// SDL_GAMECONTROLLERCONFIG variable, gamecontrollerdb.txt in the game folder) is read by the
// position of its buttons, so the default assignment lands on the same buttons on every modern
// pad; any other pad is read as raw buttons in the order its driver gives them.
#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/internal.h"

namespace {

constexpr int kPadDown = 0x1;
constexpr int kPadLeft = 0x2;
constexpr int kPadRight = 0x4;
constexpr int kPadUp = 0x8;
constexpr int kPadButtonCount = 10;
// A stick or trigger counts as pushed past a third of its travel: worn sticks rest well off
// centre, and a trigger resting half-pressed must not fire.
constexpr int kDeadZone = SDL_JOYSTICK_AXIS_MAX / 3;
// Mappings in the community's format (one pad a line), read from the game folder.
constexpr const char* kMappingFile = "gamecontrollerdb.txt";

int ButtonBit(int button) { return 0x10 << (button - 1); }

// What game button n (1..10) is on a pad SDL knows: a button, or a trigger pulled past the dead
// zone. With the default assignment (Shot 8, Bomber 3, Auto 4, Burst 1, Pause 9) Shot is the
// south face button, Bomber east, Auto west, Burst north and Pause is Start. The Guide button is
// left out: desktops and Steam take it for themselves.
struct KnownPadButton {
    SDL_GameControllerButton button;
    SDL_GameControllerAxis trigger;
};
constexpr KnownPadButton kKnownPadButtons[kPadButtonCount] = {
    {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_AXIS_INVALID},              // 1: north (Burst)
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERLEFT},    // 2: left trigger
    {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_AXIS_INVALID},              // 3: east (Bomber)
    {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_AXIS_INVALID},              // 4: west (Auto)
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_AXIS_INVALID},   // 5
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_AXIS_INVALID},  // 6
    {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_AXIS_INVALID},           // 7: Back / Select
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID},              // 8: south (Shot)
    {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_AXIS_INVALID},          // 9: Start (Pause)
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},   // 10: right trigger
};

bool pads_open = false;                    // SDL's joystick and game controller layers started
SDL_GameController* controller = nullptr;  // pad 1 when SDL knows it
SDL_Joystick* joystick = nullptr;          // pad 1 (a known pad's own joystick too)

int StickBits(int x, int y) {
    int bits = 0;
    if (y > kDeadZone) bits |= kPadDown;
    if (x < -kDeadZone) bits |= kPadLeft;
    if (x > kDeadZone) bits |= kPadRight;
    if (y < -kDeadZone) bits |= kPadUp;
    return bits;
}

int KnownPadBits() {
    const auto down = [](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(controller, button) != 0;
    };
    int bits = StickBits(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                         SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    if (down(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= kPadDown;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= kPadLeft;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= kPadRight;
    if (down(SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= kPadUp;
    for (int n = 1; n <= kPadButtonCount; ++n) {
        const KnownPadButton& source = kKnownPadButtons[n - 1];
        const bool pressed = source.trigger != SDL_CONTROLLER_AXIS_INVALID
                                 ? SDL_GameControllerGetAxis(controller, source.trigger) > kDeadZone
                                 : down(source.button);
        if (pressed) bits |= ButtonBit(n);
    }
    return bits;
}

// Raw buttons 0..9 are game buttons 1..10; directions from the first hat or the first two axes.
int RawPadBits() {
    int bits = 0;
    if (SDL_JoystickNumHats(joystick) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_DOWN) bits |= kPadDown;
        if (hat & SDL_HAT_LEFT) bits |= kPadLeft;
        if (hat & SDL_HAT_RIGHT) bits |= kPadRight;
        if (hat & SDL_HAT_UP) bits |= kPadUp;
    }
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        bits |= StickBits(SDL_JoystickGetAxis(joystick, 0), SDL_JoystickGetAxis(joystick, 1));
    }
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int raw = 0; raw < kPadButtonCount && raw < buttons; ++raw) {
        if (SDL_JoystickGetButton(joystick, raw) != 0) bits |= ButtonBit(raw + 1);
    }
    return bits;
}

void LoadMappingFile() {
    const std::string path = platform::internal::HostPath(kMappingFile);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return;  // none in the game folder: SDL's own mappings
    if (SDL_GameControllerAddMappingsFromFile(path.c_str()) < 0) {
        std::fprintf(stderr, "telum: cannot read %s: %s\n", kMappingFile, SDL_GetError());
    }
}

void OpenFirstPad() {
    if (!pads_open || joystick != nullptr || SDL_NumJoysticks() <= 0) return;
    if (SDL_IsGameController(0)) {
        controller = SDL_GameControllerOpen(0);
        if (controller != nullptr) joystick = SDL_GameControllerGetJoystick(controller);
    }
    if (joystick == nullptr) joystick = SDL_JoystickOpen(0);
}

void ClosePad() {
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);  // closes its joystick too
    } else if (joystick != nullptr) {
        SDL_JoystickClose(joystick);
    }
    controller = nullptr;
    joystick = nullptr;
}

}  // namespace

namespace platform::internal {

bool OpenJoypads() {
    if (pads_open) return true;
    // Nintendo pads print A where others have B: the game goes by position on every pad (the
    // variable of the same name still overrides this).
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL reads SDL_GAMECONTROLLERCONFIG itself here.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    LoadMappingFile();
    pads_open = true;
    OpenFirstPad();
    return true;
}

void CloseJoypads() {
    if (!pads_open) return;
    ClosePad();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads_open = false;
}

void HandleJoystickEvent(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        OpenFirstPad();
    } else if (event.type == SDL_JOYDEVICEREMOVED && joystick != nullptr &&
               SDL_JoystickInstanceID(joystick) == event.jdevice.which) {
        ClosePad();
        OpenFirstPad();
    }
}

int AttachedJoypadCount() { return pads_open ? SDL_NumJoysticks() : 0; }

bool JoypadIsKnown() { return controller != nullptr; }

int JoypadBits() {
    if (controller != nullptr) return KnownPadBits();
    if (joystick != nullptr) return RawPadBits();
    return 0;
}

}  // namespace platform::internal
