/*
 * Gives code compile-time names for the localization keys and three calls that load the tables. A
 * constant holds a key and not the shown text, so it stays the same in every language and can be
 * read before a table is loaded; the text comes from a lookup elsewhere. A misspelt constant name
 * fails to compile, while a misspelt key in a plain string does not.
 */
#pragma once
// The localization keys of the text tables, each equal to its own name,
// and the tables' loaders. Written by tools/texts/gen_lstring.py from the
// tables under res/: run it again after changing them.
#include <string_view>

namespace Shell {

// The members are static, so no object is needed, and static constexpr members are implicitly
// inline since C++17, so the header can be included in many source files without a separate
// definition.
class LString {
 public:
  // The list below does not say which table a key comes from, so it cannot tell which loader a
  // given key needs.
  static void Load_UIPrefabText();
  static void Load_ClientScriptText();
  static void Load_KibuText();

  // A string_view does not turn into a std::string by itself: a function that takes std::string
  // needs std::string(LString::ConnectDialog_Title_Text). The view points at a string literal, so
  // it stays valid for the whole run.
  static constexpr std::string_view ConnectDialog_Title_Text = "ConnectDialog_Title_Text";
  static constexpr std::string_view ConnectDialog_Content_Text = "ConnectDialog_Content_Text";
  static constexpr std::string_view WaitTip_Text = "WaitTip_Text";
  static constexpr std::string_view LoadingItem_Text = "LoadingItem_Text";
  static constexpr std::string_view SettingDialog_Title = "SettingDialog_Title";
  static constexpr std::string_view SettingDialog_Music = "SettingDialog_Music";
  static constexpr std::string_view SettingDialog_Sfx = "SettingDialog_Sfx";
  static constexpr std::string_view SettingDialog_Hint = "SettingDialog_Hint";
  static constexpr std::string_view SettingDialog_AiFirst = "SettingDialog_AiFirst";
  static constexpr std::string_view SettingDialog_AllowStranger = "SettingDialog_AllowStranger";
  static constexpr std::string_view SettingDialog_Forbidden = "SettingDialog_Forbidden";
  static constexpr std::string_view SettingDialog_PieceType = "SettingDialog_PieceType";
  static constexpr std::string_view SettingDialog_Intro = "SettingDialog_Intro";
  static constexpr std::string_view SettingDialog_Lang = "SettingDialog_Lang";
  static constexpr std::string_view ChooseLangDialog_Title = "ChooseLangDialog_Title";
  static constexpr std::string_view ChooseLangDialog_Confirm = "ChooseLangDialog_Confirm";
  static constexpr std::string_view IntroDialog_Title = "IntroDialog_Title";
  static constexpr std::string_view IntroDialog_Content = "IntroDialog_Content";
  // Upper and lower case both occur in these keys and both count: NOOB_TIME and noob_time would be
  // different names to the compiler and different values when compared.
  static constexpr std::string_view NOOB_TIME = "NOOB_TIME";
  static constexpr std::string_view LOW_TIME = "LOW_TIME";
  static constexpr std::string_view NORMAL_TIME = "NORMAL_TIME";
  static constexpr std::string_view HIGH_TIME = "HIGH_TIME";
  static constexpr std::string_view C_CHESS_ON_BOARD_CLICK = "C_CHESS_ON_BOARD_CLICK";
  static constexpr std::string_view RANK_FORBIDDEN = "RANK_FORBIDDEN";
  static constexpr std::string_view FIRST_HAND_TIP = "FIRST_HAND_TIP";
  static constexpr std::string_view LAST_HAND_TIP = "LAST_HAND_TIP";
  static constexpr std::string_view END_GAME_LEVEL_SUPER = "END_GAME_LEVEL_SUPER";
  // The numbered keys of this family do not stand together: _3 and _4 are here, _2 is further
  // down, and the list has no _1 or unnumbered form. Look a key up by its full name and do not
  // derive it by counting.
  static constexpr std::string_view MOD_NETWORK_START_3 = "MOD_NETWORK_START_3";
  static constexpr std::string_view MOD_NETWORK_START_4 = "MOD_NETWORK_START_4";
  static constexpr std::string_view request_timeout = "request_timeout";
  static constexpr std::string_view C_CHESS_REQUESTAI_MOVE = "C_CHESS_REQUESTAI_MOVE";
  // The unnumbered key and its _1 and _2 are three separate keys; the unnumbered one does not
  // stand for the others.
  static constexpr std::string_view C_CHESS_ON_REQUEST_UNDO = "C_CHESS_ON_REQUEST_UNDO";
  static constexpr std::string_view C_CHESS_ON_REQUEST_UNDO_1 = "C_CHESS_ON_REQUEST_UNDO_1";
  static constexpr std::string_view C_CHESS_ON_REQUEST_UNDO_2 = "C_CHESS_ON_REQUEST_UNDO_2";
  static constexpr std::string_view C_CHESS_ON_REQUEST_DRAW = "C_CHESS_ON_REQUEST_DRAW";
  static constexpr std::string_view C_CHESS_ON_REJECT_UNDO = "C_CHESS_ON_REJECT_UNDO";
  static constexpr std::string_view C_CHESS_ON_REJECT_DRAW = "C_CHESS_ON_REJECT_DRAW";
  // PEICE is the spelling of the key itself, here and in the next line, while
  // SettingDialog_PieceType above is spelt otherwise. Changing it only here would make the
  // constant differ from the key in the table.
  static constexpr std::string_view SETTING_PEICE_TYPE_CLICK = "SETTING_PEICE_TYPE_CLICK";
  static constexpr std::string_view SETTING_PEICE_TYPE_DRAG = "SETTING_PEICE_TYPE_DRAG";
  static constexpr std::string_view DRAG_TO_PUT = "DRAG_TO_PUT";
  static constexpr std::string_view ChapterIndex = "ChapterIndex";
  // Fifteen keys numbered from 0 to 14. Code that picks one by a number at run time cannot form a
  // constant's name, but it can build the same value: "DEFINES_RANK_" followed by "3" equals
  // DEFINES_RANK_3. The number must stay within 0 to 14, as the list has no key beyond.
  static constexpr std::string_view DEFINES_RANK_0 = "DEFINES_RANK_0";
  static constexpr std::string_view DEFINES_RANK_1 = "DEFINES_RANK_1";
  static constexpr std::string_view DEFINES_RANK_2 = "DEFINES_RANK_2";
  static constexpr std::string_view DEFINES_RANK_3 = "DEFINES_RANK_3";
  static constexpr std::string_view DEFINES_RANK_4 = "DEFINES_RANK_4";
  static constexpr std::string_view DEFINES_RANK_5 = "DEFINES_RANK_5";
  static constexpr std::string_view DEFINES_RANK_6 = "DEFINES_RANK_6";
  static constexpr std::string_view DEFINES_RANK_7 = "DEFINES_RANK_7";
  static constexpr std::string_view DEFINES_RANK_8 = "DEFINES_RANK_8";
  static constexpr std::string_view DEFINES_RANK_9 = "DEFINES_RANK_9";
  static constexpr std::string_view DEFINES_RANK_10 = "DEFINES_RANK_10";
  static constexpr std::string_view DEFINES_RANK_11 = "DEFINES_RANK_11";
  static constexpr std::string_view DEFINES_RANK_12 = "DEFINES_RANK_12";
  static constexpr std::string_view DEFINES_RANK_13 = "DEFINES_RANK_13";
  static constexpr std::string_view DEFINES_RANK_14 = "DEFINES_RANK_14";
  // Eighteen keys, 0 to 17, three more than the DEFINES_RANK family, so a number valid here can be
  // out of range there: 15 has a key here but none there.
  static constexpr std::string_view DEFINES_SCORE_0 = "DEFINES_SCORE_0";
  static constexpr std::string_view DEFINES_SCORE_1 = "DEFINES_SCORE_1";
  static constexpr std::string_view DEFINES_SCORE_2 = "DEFINES_SCORE_2";
  static constexpr std::string_view DEFINES_SCORE_3 = "DEFINES_SCORE_3";
  static constexpr std::string_view DEFINES_SCORE_4 = "DEFINES_SCORE_4";
  static constexpr std::string_view DEFINES_SCORE_5 = "DEFINES_SCORE_5";
  static constexpr std::string_view DEFINES_SCORE_6 = "DEFINES_SCORE_6";
  static constexpr std::string_view DEFINES_SCORE_7 = "DEFINES_SCORE_7";
  static constexpr std::string_view DEFINES_SCORE_8 = "DEFINES_SCORE_8";
  static constexpr std::string_view DEFINES_SCORE_9 = "DEFINES_SCORE_9";
  static constexpr std::string_view DEFINES_SCORE_10 = "DEFINES_SCORE_10";
  static constexpr std::string_view DEFINES_SCORE_11 = "DEFINES_SCORE_11";
  static constexpr std::string_view DEFINES_SCORE_12 = "DEFINES_SCORE_12";
  static constexpr std::string_view DEFINES_SCORE_13 = "DEFINES_SCORE_13";
  static constexpr std::string_view DEFINES_SCORE_14 = "DEFINES_SCORE_14";
  static constexpr std::string_view DEFINES_SCORE_15 = "DEFINES_SCORE_15";
  static constexpr std::string_view DEFINES_SCORE_16 = "DEFINES_SCORE_16";
  static constexpr std::string_view DEFINES_SCORE_17 = "DEFINES_SCORE_17";
  // Fourteen keys, 0 to 13. With a zero-based number the last valid one is the count less one, so
  // 14 has no key.
  static constexpr std::string_view DEFINES_CHAT_0 = "DEFINES_CHAT_0";
  static constexpr std::string_view DEFINES_CHAT_1 = "DEFINES_CHAT_1";
  static constexpr std::string_view DEFINES_CHAT_2 = "DEFINES_CHAT_2";
  static constexpr std::string_view DEFINES_CHAT_3 = "DEFINES_CHAT_3";
  static constexpr std::string_view DEFINES_CHAT_4 = "DEFINES_CHAT_4";
  static constexpr std::string_view DEFINES_CHAT_5 = "DEFINES_CHAT_5";
  static constexpr std::string_view DEFINES_CHAT_6 = "DEFINES_CHAT_6";
  static constexpr std::string_view DEFINES_CHAT_7 = "DEFINES_CHAT_7";
  static constexpr std::string_view DEFINES_CHAT_8 = "DEFINES_CHAT_8";
  static constexpr std::string_view DEFINES_CHAT_9 = "DEFINES_CHAT_9";
  static constexpr std::string_view DEFINES_CHAT_10 = "DEFINES_CHAT_10";
  static constexpr std::string_view DEFINES_CHAT_11 = "DEFINES_CHAT_11";
  static constexpr std::string_view DEFINES_CHAT_12 = "DEFINES_CHAT_12";
  static constexpr std::string_view DEFINES_CHAT_13 = "DEFINES_CHAT_13";
  static constexpr std::string_view NotificationModule_Title = "NotificationModule_Title";
  static constexpr std::string_view NotificationModule_Ready_1 = "NotificationModule_Ready_1";
  static constexpr std::string_view COIN_NOT_ENOUGH = "COIN_NOT_ENOUGH";
  static constexpr std::string_view Get_Some_Money = "Get_Some_Money";
  // A suffix does not promise a sibling: this family has only _1 in the list, and
  // USER_RETURN_DIALOG_ON_BIND_CLICK_2 below has only _2.
  static constexpr std::string_view LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW_1 = "LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW_1";
  static constexpr std::string_view MOD_FRIEND_ON_ACCEPT = "MOD_FRIEND_ON_ACCEPT";
  static constexpr std::string_view MOD_FRIEND_ON_INVITE_BATTLE_REFUSE = "MOD_FRIEND_ON_INVITE_BATTLE_REFUSE";
  static constexpr std::string_view MOD_FRIEND_ON_RECV_CHAT = "MOD_FRIEND_ON_RECV_CHAT";
  static constexpr std::string_view MOD_FRIEND_ON_REFUSE = "MOD_FRIEND_ON_REFUSE";
  static constexpr std::string_view MOD_FRIEND_ON_REQUEST = "MOD_FRIEND_ON_REQUEST";
  // The first of these five has no number and the rest run from _1 to _4, so a key built by
  // appending a number never gives the first, and appending _0 gives a key absent from this list.
  static constexpr std::string_view MOD_NETWORK_LOGIN = "MOD_NETWORK_LOGIN";
  static constexpr std::string_view MOD_NETWORK_LOGIN_1 = "MOD_NETWORK_LOGIN_1";
  static constexpr std::string_view MOD_NETWORK_LOGIN_2 = "MOD_NETWORK_LOGIN_2";
  static constexpr std::string_view MOD_NETWORK_LOGIN_3 = "MOD_NETWORK_LOGIN_3";
  static constexpr std::string_view MOD_NETWORK_LOGIN_4 = "MOD_NETWORK_LOGIN_4";
  static constexpr std::string_view MOD_PLAYER_ADD_COIN_BY_AD = "MOD_PLAYER_ADD_COIN_BY_AD";
  static constexpr std::string_view MOD_PLAYER_CHECK_COIN = "MOD_PLAYER_CHECK_COIN";
  static constexpr std::string_view MOD_PLAYER_READ_MINE = "MOD_PLAYER_READ_MINE";
  static constexpr std::string_view No_Video_See = "No_Video_See";
  static constexpr std::string_view POOR_COIN_TO_AD = "POOR_COIN_TO_AD";
  static constexpr std::string_view USER_RETURN_DIALOG_ON_BIND_CLICK_2 = "USER_RETURN_DIALOG_ON_BIND_CLICK_2";
  static constexpr std::string_view WatchAdDialog_Double = "WatchAdDialog_Double";
  static constexpr std::string_view WatchAdDialog_Five = "WatchAdDialog_Five";
  static constexpr std::string_view WatchAdDialog_Single = "WatchAdDialog_Single";
  static constexpr std::string_view COMMON_DIALOG = "COMMON_DIALOG";
  static constexpr std::string_view MOD_NETWORK_START_2 = "MOD_NETWORK_START_2";
  static constexpr std::string_view confirm_merge = "confirm_merge";
  // Four of these five end in a unit of time, and TimeSpan_Long does not; code that goes by unit
  // must treat it apart.
  static constexpr std::string_view TimeSpan_Second = "TimeSpan_Second";
  static constexpr std::string_view TimeSpan_Min = "TimeSpan_Min";
  static constexpr std::string_view TimeSpan_Hour = "TimeSpan_Hour";
  static constexpr std::string_view TimeSpan_Day = "TimeSpan_Day";
  static constexpr std::string_view TimeSpan_Long = "TimeSpan_Long";
  static constexpr std::string_view GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK = "GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK";
  // This key is the one above with _1 added, so a text search for the shorter key finds both;
  // compare whole keys.
  static constexpr std::string_view GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK_1 = "GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK_1";
};

}  // namespace Shell
