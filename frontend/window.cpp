// The SDL window: set-up, events, keyboard and gamepads, presentation, pacing.
#include <SDL.h>
#include <cstdio>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"

frontend_size frontend_window_size(int64_t scale) {
    if (scale < 1) scale = 1;
    if (scale > kMaxWindowScale) scale = kMaxWindowScale;
    return {static_cast<int>(scale * kPictureWidth), static_cast<int>(scale * kPictureHeight)};
}

int frontend_sdl_init(const char* title, int scale, int fullscreen_flag) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "error: SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    fe.fullscreen = fullscreen_flag;
    // The --scale size is also the size the window returns to when F11 leaves
    // fullscreen (a window started fullscreen has no windowed size of its own).
    fe.window_size = frontend_window_size(scale);
    int w = 0, h = 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fe.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        w = fe.window_size.w;
        h = fe.window_size.h;
    }
    fe.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!fe.window) fprintf(stderr, "warning: no window: %s\n", SDL_GetError());
    fe.renderer = SDL_CreateRenderer(fe.window, -1, SDL_RENDERER_ACCELERATED);
    if (!fe.renderer && fe.window) {
        // No accelerated renderer on this host: any renderer still shows the picture.
        fprintf(stderr, "warning: no accelerated renderer: %s\n", SDL_GetError());
        fe.renderer = SDL_CreateRenderer(fe.window, -1, 0);
    }
    fe.texture = SDL_CreateTexture(fe.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kPictureWidth, kPictureHeight);
    if (fe.window && !fe.texture) fprintf(stderr, "warning: no picture: %s\n", SDL_GetError());
    fe.frame_deadline = SDL_GetPerformanceCounter();

    fe.audio_device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec desired;
        SDL_zero(desired);
        desired.freq = kAudioRate;
        desired.format = AUDIO_S16LSB;
        desired.channels = 2;
        desired.samples = 1024;
        desired.callback = nullptr;
        fe.audio_device = SDL_OpenAudioDevice(nullptr, 0, &desired, nullptr, 0);
    }
    if (fe.audio_device == 0) fprintf(stderr, "warning: no sound: %s\n", SDL_GetError());

    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        fprintf(stderr, "warning: no gamepads: %s\n", SDL_GetError());
    return 0;
}

frontend_rect frontend_present_rect(int w, int h, int fullscreen) {
    frontend_rect r = {0, 0, w, h};
    if (fullscreen && w > 0 && h > 0) {
        uint32_t uw = static_cast<uint32_t>(w), uh = static_cast<uint32_t>(h);
        uint32_t d = (4 * uh) / 3;
        if (uw < d) {
            uint32_t nh = (3 * uw) / 4;
            r = {0, static_cast<int>((uh - nh) / 2), w, static_cast<int>(nh)};
        } else {
            r = {static_cast<int>((uw - d) / 2), 0, static_cast<int>(d), h};
        }
    }
    return r;
}

void frontend_map_keyboard(const uint8_t* keys, int numkeys, input_state_t* input) {
    auto key = [&](SDL_Scancode sc) -> uint8_t { return (sc < numkeys && keys[sc]) ? 1 : 0; };
    static const SDL_Scancode player_keys[8] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT,
                                                SDL_SCANCODE_RIGHT, SDL_SCANCODE_Z, SDL_SCANCODE_X,
                                                SDL_SCANCODE_C, SDL_SCANCODE_V};
    for (int bit = 0; bit < 8; bit++)
        if (key(player_keys[bit])) input->p1 |= static_cast<uint8_t>(1u << bit);
    input->start = key(SDL_SCANCODE_1);
    input->start2 = key(SDL_SCANCODE_2);
    input->select = key(SDL_SCANCODE_3);
    input->coin = key(SDL_SCANCODE_5);
    input->coin2 = key(SDL_SCANCODE_6);
    input->service = key(SDL_SCANCODE_9);
    input->test = key(SDL_SCANCODE_F2);
}

void frontend_map_gamepad(const uint8_t* buttons, int16_t x, int16_t y, uint8_t* controls,
                          uint8_t* start, uint8_t* coin, uint8_t* select) {
    auto b = [&](SDL_GameControllerButton button) -> uint8_t { return buttons[button] ? 1 : 0; };
    uint8_t bits = 0;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone) bits |= 0x01;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone) bits |= 0x02;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone) bits |= 0x04;
    if (b(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone) bits |= 0x08;
    if (b(SDL_CONTROLLER_BUTTON_A)) bits |= 0x10;
    if (b(SDL_CONTROLLER_BUTTON_B)) bits |= 0x20;
    if (b(SDL_CONTROLLER_BUTTON_X)) bits |= 0x40;
    if (b(SDL_CONTROLLER_BUTTON_Y)) bits |= 0x80;
    *controls |= bits;
    *start |= b(SDL_CONTROLLER_BUTTON_START);
    *coin |= b(SDL_CONTROLLER_BUTTON_BACK);
    *select |= b(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
}

void frontend_poll_gamepad(SDL_GameController* controller, uint8_t* controls, uint8_t* start,
                           uint8_t* coin, uint8_t* select) {
    uint8_t buttons[SDL_CONTROLLER_BUTTON_MAX];
    for (int i = 0; i < SDL_CONTROLLER_BUTTON_MAX; i++)
        buttons[i] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(i));
    int16_t x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    int16_t y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    frontend_map_gamepad(buttons, x, y, controls, start, coin, select);
}

const char* frontend_gamepad_label(const char* name) {
    return (name && name[0]) ? name : "unnamed gamepad";
}

frontend_pacing frontend_pace(uint64_t deadline, uint64_t now, uint64_t freq) {
    frontend_pacing p = {deadline + static_cast<uint64_t>(static_cast<double>(freq) / kFrameRate), 0};
    if (p.deadline > now)
        p.delay_ms = ((p.deadline - now) * 1000) / freq;
    else if (now - p.deadline > freq / 10)
        p.deadline = now;
    return p;
}

// Handles one event; returns 0 when the user asked to quit.
static int handle_event(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_QUIT:
        return 0;
    case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_ESCAPE) return 0;
        if (ev.key.keysym.sym == SDLK_F11) {
            fe.fullscreen = !fe.fullscreen;
            SDL_SetWindowFullscreen(fe.window, fe.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!fe.fullscreen) {
                SDL_SetWindowSize(fe.window, fe.window_size.w, fe.window_size.h);
                SDL_SetWindowPosition(fe.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
        return 1;
    case SDL_CONTROLLERDEVICEADDED: {
        int slot = !fe.gamepads[0] ? 0 : !fe.gamepads[1] ? 1 : -1;
        if (slot < 0) return 1;
        fe.gamepads[slot] = SDL_GameControllerOpen(ev.cdevice.which);
        if (fe.gamepads[slot])
            fprintf(stderr, "gamepad: %s is player %d\n",
                    frontend_gamepad_label(SDL_GameControllerName(fe.gamepads[slot])), slot + 1);
        return 1;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
        for (auto& pad : fe.gamepads) {
            if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == ev.cdevice.which) {
                SDL_GameControllerClose(pad);
                pad = nullptr;
            }
        }
        return 1;
    default:
        return 1;
    }
}

int frontend_poll_and_present(const uint32_t* framebuffer, input_state_t* input) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        if (!handle_event(ev)) return 0;

    int numkeys = 0;
    const uint8_t* keys = SDL_GetKeyboardState(&numkeys);
    frontend_map_keyboard(keys, numkeys, input);
    if (fe.gamepads[0])
        frontend_poll_gamepad(fe.gamepads[0], &input->p1, &input->start, &input->coin, &input->select);
    if (fe.gamepads[1])
        frontend_poll_gamepad(fe.gamepads[1], &input->p2, &input->start2, &input->coin2, &input->select2);

    if (framebuffer) {
        SDL_UpdateTexture(fe.texture, nullptr, framebuffer, kPicturePitch);
        SDL_RenderClear(fe.renderer);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(fe.renderer, &w, &h);
        frontend_rect r = frontend_present_rect(w, h, fe.fullscreen);
        SDL_Rect dst = {r.x, r.y, r.w, r.h};
        SDL_RenderCopy(fe.renderer, fe.texture, nullptr, &dst);
        SDL_RenderPresent(fe.renderer);
    }

    uint64_t freq = SDL_GetPerformanceFrequency();
    frontend_pacing p = frontend_pace(fe.frame_deadline, SDL_GetPerformanceCounter(), freq);
    fe.frame_deadline = p.deadline;
    if (p.delay_ms) SDL_Delay(static_cast<Uint32>(p.delay_ms));
    return 1;
}

void frontend_sdl_shutdown() {
    for (auto& pad : fe.gamepads) {
        if (pad) SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    if (fe.audio_device) SDL_CloseAudioDevice(fe.audio_device);
    fe.audio_device = 0;
    if (fe.texture) SDL_DestroyTexture(fe.texture);
    if (fe.renderer) SDL_DestroyRenderer(fe.renderer);
    if (fe.window) SDL_DestroyWindow(fe.window);
    fe.texture = nullptr;
    fe.renderer = nullptr;
    fe.window = nullptr;
    SDL_Quit();
}
