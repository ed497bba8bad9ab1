#pragma once
// The game's read-only constants: board and rack sizes, square types and bonuses, directions,
// status words, letter values, file names, timings, review thresholds and colours. Everything is
// constexpr, so an attempt to change a constant does not compile.

#include <array>
#include <string_view>

#include "base/fatal.h"

// Identifiers of the outside services belong to the publisher's accounts: each is a build setting
// (pass -DVT_FBAPPID=... and so on); the defaults below are placeholders for desktop builds.
#ifndef VT_APPLE_APP_ID
#define VT_APPLE_APP_ID "0000000000"
#endif
#ifndef VT_FAN_IOS_ID
#define VT_FAN_IOS_ID "vontaro-ios-interstitial"
#endif
#ifndef VT_FAN_ANDROID_ID
#define VT_FAN_ANDROID_ID "vontaro-android-interstitial"
#endif
#ifndef VT_PUSH_SERVICE_ID
#define VT_PUSH_SERVICE_ID "vontaro-push"
#endif
#ifndef VT_FIREBASE_PROJECT_ID
#define VT_FIREBASE_PROJECT_ID "000000000000"
#endif
#ifndef VT_FBAPPID
#define VT_FBAPPID "0000000000000000"
#endif
#ifndef VT_FB_ONLINE_LOCATION
#define VT_FB_ONLINE_LOCATION "https://share.vontaro.example/"
#endif

namespace vt {

// A colour as red, green and blue fractions in 0..1.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace detail {
constexpr int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

// "#rrggbb" to a colour, each pair as value / 255. Any other form is fatal; in a constant
// expression that means the build stops.
constexpr Color hexColor(std::string_view hex) {
  bool wellFormed = hex.size() == 7 && hex[0] == '#';
  for (std::size_t i = 1; wellFormed && i < hex.size(); ++i) {
    wellFormed = detail::hexDigit(hex[i]) >= 0;
  }
  if (!wellFormed) fatal("The hex value must be passed in the form of #XXXXXX");
  auto pair = [&](std::size_t at) {
    return (detail::hexDigit(hex[at]) * 16 + detail::hexDigit(hex[at + 1])) / 255.0;
  };
  return Color{pair(1), pair(3), pair(5)};
}

struct Colors {
  Color BACK_BLUE = hexColor("#3b5998");
  Color GRID_BLACK = hexColor("#000000");
  Color MENU_BACK = hexColor("#9baaca");
  Color MENU_HEAD = hexColor("#355089");
  Color DARK_BLUE = Color{26.5 / 255, 40.0 / 255, 68.5 / 255};
  Color DARK_YELLOW = hexColor("#ffcc00");
  Color LIGHT_YELLOW = hexColor("#ffe680");
  Color TILE_YELLOW = hexColor("#ffcc00");
  Color TILE_GREEN = hexColor("#71c837");
  Color RACK_GREEN = hexColor("#225500");
  Color DARK_RACK_GREEN = hexColor("#112B00");
  Color LIGHT_RACK_GREEN = hexColor("#285B00");
  Color START_RED = hexColor("#ff2a2a");
  Color END_BLUE = hexColor("#5555ff");
  Color DL_PURPLE = hexColor("#e580ff");
  Color DW_PURPLE = hexColor("#d42aff");
  Color TL_ORANGE = hexColor("#ffb380");
  Color TW_ORANGE = hexColor("#ff7f2a");
  Color TILE_FILL = hexColor("#e3dedb");
  Color TILE_EDGE = hexColor("#c8beb7");
  Color TILE_DARK = hexColor("#ac9d93");
};

struct GameStatusWords {
  std::string_view NONE = "NONE";
  std::string_view COMP = "COMP";
  std::string_view GS = "GS";
};

namespace constants {

// Build switch: debug lines print only when true.
inline constexpr bool TEST = false;

// Identity and outside services.
inline constexpr std::string_view APP_NAME = "Vontaro";
inline constexpr std::string_view APPLE_APP_ID = VT_APPLE_APP_ID;
inline constexpr std::string_view GOOGLE_APP_ID = "co.kestrum.vontaro";
inline constexpr std::string_view FAN_IOS_ID = VT_FAN_IOS_ID;
inline constexpr std::string_view FAN_ANDROID_ID = VT_FAN_ANDROID_ID;
inline constexpr std::string_view PUSH_SERVICE_ID = VT_PUSH_SERVICE_ID;
inline constexpr std::string_view FIREBASE_PROJECT_ID = VT_FIREBASE_PROJECT_ID;
inline constexpr std::string_view FBAPPID = VT_FBAPPID;
inline constexpr std::string_view FB_ONLINE_LOCATION = VT_FB_ONLINE_LOCATION;

// Folders and files.
inline constexpr std::string_view IMAGES_DIR = "images/";
inline constexpr std::string_view FONTS_DIR = "fonts";
inline constexpr std::string_view IMAGE_SHEET_DIR = "image_sheets";
inline constexpr std::string_view GRID_DIR = "data/GRIDS/";
inline constexpr std::string_view JOURNEYS_DATA_FILE = "journey.txt";
inline constexpr std::string_view LEVELS_DATA_FILE = "level.txt";
inline constexpr std::string_view GAMES_DATA_FILE = "games.txt";
inline constexpr std::string_view DEPN_DATA_FILE = "depn.txt";
inline constexpr std::string_view S_DATA_FILE = "settings.txt";
inline constexpr std::string_view FB_DATA_FILE = "fbdata.txt";
inline constexpr std::string_view FB_INVITE_FILE = "fbinvites.txt";
inline constexpr std::string_view S_SEPERATOR = "##";
inline constexpr std::string_view FB_PIC_FILE = "fbPic.png";

// Board, rack and letters.
inline constexpr int GRID_WIDTH = 7;
inline constexpr int GRID_HEIGHT = 7;
inline constexpr int RACK_HOLDS = 8;
inline constexpr int FUTURE_QUEUE_HOLDS = 15;
inline constexpr int TILE_BORDER_PX = 2;
// The letter of an empty square: one character, the byte 0. (NULL itself is a C macro.)
inline constexpr std::string_view NULL_LETTER{"\0", 1};

inline constexpr int TT_YELLOW = 0;
inline constexpr int TT_BLACK = 1;
inline constexpr int TT_WHITE = 2;
inline constexpr int TT_BLUE = 3;
inline constexpr int TT_RED = 4;
inline constexpr int TT_GREEN = 5;

inline constexpr int TS_NONE = 0;
inline constexpr int TS_DL = 1;
inline constexpr int TS_DW = 2;
inline constexpr int TS_TL = 3;
inline constexpr int TS_TW = 4;

inline constexpr std::string_view TD_ABOVE = "ABOVE";
inline constexpr std::string_view TD_BELOW = "BELOW";
inline constexpr std::string_view TD_LEFT = "LEFT";
inline constexpr std::string_view TD_RIGHT = "RIGHT";
inline constexpr std::string_view TD_NONE = "NONE";

inline constexpr GameStatusWords GSTATUS{};

// Points of the letters A to Z, indexed by letter - 'A'.
inline constexpr std::array<int, 26> LETTERS = {1, 3, 4, 2, 1, 4, 2, 3, 1, 8, 5, 1, 3,
                                                1, 1, 3, 9, 1, 1, 1, 1, 4, 4, 8, 4, 9};

// Timing (ms unless the name says otherwise).
inline constexpr int SCENE_FADE_TIME = 100;
inline constexpr int BACK_KEY_DELAY = 200;
inline constexpr int EVENT_TINY_TIME_LAPSE = 350;
inline constexpr int EVENT_DISPLAY_TIME_LAPSE = 600;
inline constexpr int SHOUTOUT_TIMEOUT_S = 86400;
inline constexpr int NO_ADS_MINS = 5;

// Review offer.
inline constexpr int REVIEW_GS_GAMES = 15;
inline constexpr int REVIEW_ASK_LIMIT = 30;
inline constexpr int REVIEW_BACKOFF_COUNT_LITE = 2;
inline constexpr int REVIEW_BACKOFF_COUNT = 6;

// Presentation.
inline constexpr int MAXVOLUME = 9;
inline constexpr int POPUP_LINES = 7;
inline constexpr double MAINMENU_ITEM_HEIGHT = 1.4;
inline constexpr int SOURCE_WIDTH = 49;
inline constexpr int SOURCE_HEIGHT = 49;
inline constexpr bool TC_SHOWORIGIN = false;

inline constexpr Colors COLORS{};

}  // namespace constants
}  // namespace vt
