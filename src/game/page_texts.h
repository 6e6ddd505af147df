// The words of the title screen, the help pages, the notice and the information pages.
// The information pages use the page writer's codes: a colour letter, or "+" around
// lines that only the 30-row screen has room for.
#pragma once

// These are macros because the compiler joins neighbouring string literals, which it cannot do
// with pointer constants. Each code is the byte 0x80 and one character, and the macros are
// undefined again at the end so that they do not reach the files that include this one.
#define WHITE_TEXT "\x80" "o"
#define GREEN_TEXT "\x80" "j"
#define YELLOW_TEXT "\x80" "n"
#define TAN_TEXT "\x80" "m"
// The two literals must stay apart. A hex escape takes every hex digit that follows, so "\x80b"
// would be read as one oversized escape instead of 0x80 and 'b'. The '7' of the grey code has the
// same problem.
#define DARK_GREEN_TEXT "\x80" "b"
#define GREY_TEXT "\x80" "7"
// The same code opens and closes a block, so it must come in pairs. An odd one would turn round
// which of the later lines count as tall-only.
#define TALL_ONLY "\x80" "+"

// The plus signs are plain text, since no 0x80 stands before them.
inline constexpr const char* TITLE_BANNER = "  +   BRELLOWICKSEN   +  ";

// The function keys named here are the title screen's. During play the same keys do other work: F1
// shows the moves and F5 switches two-player mode.
inline constexpr const char* TITLE_DESCRIPTION =
    "         BRELLOWICKSEN is a strong DRAUGHTS playing program, with many new\n"
    "       twists to the well known theme! There are HUNDREDS of variations\n"
    "       to choose from -  Hit F1 now for corner-shapes, or try hitting\n"
    "       F3/F4/F5/F6 to change board width/heights, or hit +/- for more\n"
    "       or less men per side. Also try F2 to select Kamikazi (suicide)\n"
    "       or King-Race (First to get a king wins) options.\n"
    "         For more HELP and rules, HIT THE F10 KEY NOW or during play.\n"
    "       When playing, move cursor with the numbers around '5' on the\n"
    "       keypad and hit RETURN to select your piece, and then select a\n"
    "       direction. You may also use your MOUSE!\n";

// ESC does not end the program at once: runOuterLoop goes through the exit pages first.
inline constexpr const char* TITLE_PROMPT = "Hit SPACE or click left mouse button to play, ESC to Exit.";

inline constexpr const char* AUTHOR_LINE = " BRELLOWICKSEN - Italian draughts, written for its players. ";

// Names the same two answers that waitSpaceOrClick accepts.
inline constexpr const char* CONTINUE_PROMPT = "        Hit SPACE or click LEFT MOUSE BUTTON to Continue.";

// Line breaks and margins are fixed in the text, so a changed sentence has to be wrapped again by
// hand.
inline constexpr const char* NOTICE_TEXT =
    "\n"
    "                        B R E L L O W I C K S E N\n"
    "               Italian draughts on boards of every shape and size\n"
    "\n"
    "  BRELLOWICKSEN plays Italian draughts against you, plays both sides by\n"
    "  itself, or keeps the board for two people sharing one keyboard or mouse.\n"
    "  Men move and capture forward only and may not capture a king; capturing is\n"
    "  compulsory, and the capture that takes the most pieces must be chosen.\n"
    "\n"
    "  Boards run from 4 to 10 squares a side, with any number of men, either\n"
    "  colour of square playable, and three games: NORMAL, KAMIKAZI (a side left\n"
    "  without a move wins) and KING-RACE (the first side to crown a king wins).\n"
    "\n"
    "  The program is given freely: copy it and share it with anyone who enjoys\n"
    "  a game of draughts, as long as it is passed on whole and unchanged.\n";

// runOuterLoop shows the start notice before initGraphicsScreen, while the display kind can still
// be chosen. The last line has no newline, so the cursor stays behind it.
inline constexpr const char* START_PROMPT =
    "  (You can now hit SPACE for default VGA, or select CGA,EGA,VGA modes)\n\n"
    "     Hit SPACE or LEFT MOUSE BUTTON to continue.. (or type c,e,v)";

inline constexpr const char* HELP_BANNER = " + BRELLOWICKSEN + ";

// The numbers fit the 8 by 8 board: half of 64 squares are playable, which gives 32. Twelve men a
// side fill 1-12 and 21-32 and leave 13-20 empty. The closing rule about having no legal moves is
// that of NORMAL; KAMIKAZI reverses it.
inline constexpr const char* HELP_RULES =
    "        DRAUGHTS is traditionally played on the BLACK squares of an 8 by 8\n"
    "      chess board - you can re-size the board, but for clarity let us\n"
    "      discuss the 8 by 8 game. The squares are numbered from 1 to 32 (hit\n"
    "      . to view), with black men on squares 1-12 and white on squares\n"
    "      21-32. Men move diagonally forward onto empty squares, or jump over\n"
    "      and capture an opponent if there's a clear space behind it. One VERY\n"
    "      important rule - IF YOU CAN JUMP, YOU MUST! If, after jumping, the\n"
    "      same piece can jump again, IT MUST! One exception to this rule - when\n"
    "      a man reaches the KING-ROW (the 8th), and is made into a KING, it\n"
    "      may NOT make any futher jumps - until the next move! When a man\n"
    "      becomes a KING, it can move in all 4 diagonal directions. When one\n"
    "      side has no legal moves left, that side loses the game!\n"
    "        In ITALIAN DRAUGHTS there are some extra restrictions - first, a\n"
    "      man is not allowed to capture a king. When you have a choice of\n"
    "      jumps, you MUST take the route that captures the MAXIMUM number of\n"
    "      pieces. You MUST capture kings in preference to men, and you must\n"
    "      capture with kings in preference to men - see VESK.DOC for more.\n";

// "7 moves up-left" also holds on an inverted board, because keyStep turns the step round. ESC is
// to be hit ONCE because a later press, read by waitForCommand with automatic play off, leaves the
// game.
inline constexpr const char* HELP_CONTROLS =
    "        When playing, move your cursor by using the numbers around the\n"
    "      '5' on the numeric keypad and hit RETURN to select piece. If that\n"
    "      piece can move in more than one direction, you will then need to\n"
    "      select a direction key (1,3,7,9) - ie. 7 moves up-left. If you have\n"
    "      a MOUSE you can simply click the left button on source and\n"
    "      destination squares. To abort the computers thinking, hit the ESC\n"
    "      key ONCE - you may have to wait a bit before the cursor appears.\n"
    "        Mouse users can also access pull-down menus by using the RIGHT\n"
    "      button, and then selecting the desired function.\n";

inline constexpr const char* HELP_SUMMARY_TITLE =
    "                    +     C O M M A N D   S U M M A R Y     +\n\n";

// These keys have to agree with dispatch and waitForCommand. Undo is needed twice because dispatch
// answers a user's move with the computer's turn at once, so the first u takes back the reply and
// the second the user's own move.
inline constexpr const char* HELP_SUMMARY =
    "       ESC - Abort back to main menu.\n"
    "       -,+ - Alter average response time in seconds. (Zero for EASYMODE)\n"
    "       F1  - Show moves, ie. all of your movable pieces.\n"
    "       F2  - Make me take your go.  F3 - Auto-play. (ESC to end)\n"
    "       F5  - Toggle TWO-PLAYER/SET-UP mode, Enter moves without comp reply.\n"
    "       F6  - Invert board top/bottom.  m - Toggle alt colours for MONO VGA.\n"
    "       F7  - Toggle SOUND off and on.  F9 - Hide/show flashing cursor.\n"
    "       .   - Show board numbers.       CTRL-B - Toggle Best line display.\n"
    "        u  - Undo a move - do this TWICE to get back to your last move.\n"
    "        v  - View (Load & Replay) a game on disk - type filename..\n";

// The maker's pages: two shown one after the other, then the summary.
constexpr int MAKER_SUMMARY = 2;
// Only a comma ends a page. Without one, two pages would join into one string and the last entry
// would be null, with no error from the compiler. A tall-only block carries its own line ends: the
// first page has 17 without its block and 20 with it. The words after that block set their colour
// again, so they do not depend on a colour chosen inside it.
inline constexpr const char* MAKER_PAGES[MAKER_SUMMARY + 1] = {
    // How the computer plays.
    WHITE_TEXT "\n                     HOW BRELLOWICKSEN CHOOSES ITS MOVES\n\n"
    GREEN_TEXT
    "    The computer looks ahead move by move, a little deeper on every pass,\n"
    "  until the time you allowed it is spent. Its depth is counted in IQ\n"
    "  units: the IQ on the panel shows how deep it looks while it thinks.\n\n"
    "    It remembers the positions it has already judged, tries first the\n"
    "  moves that worked elsewhere in the search, and keeps a small book of\n"
    "  openings for the standard 8 by 8 board.\n\n"
    YELLOW_TEXT
    "    Press + and - during play to change the average time it may think:\n"
    "  0 to 10 seconds a move. Level 0 is the easy mode.\n"
    TALL_ONLY
    "\n" TAN_TEXT
    "    CTRL-B switches on or off the line of play it expects, and CTRL-F\n"
    "  while it thinks makes it move at once with the best move found so far.\n"
    TALL_ONLY
    "\n" GREY_TEXT
    "    In KAMIKAZI it turns its judgement around and tries to lose its\n"
    "  pieces; in KING-RACE it hurries a man to the far row.\n\n",

    // The variants.
    WHITE_TEXT "\n                        HUNDREDS OF DIFFERENT GAMES\n\n"
    GREEN_TEXT
    "    On the title screen F3 and F4 set the width of the board and F5 and F6\n"
    "  its height, each from 4 to 10 squares. + and - give each side more or\n"
    "  fewer men, and F1 moves the game onto the other colour of square.\n\n"
    YELLOW_TEXT
    "    F2 chooses the game itself:\n"
    "      NORMAL    - a side left without a legal move loses.\n"
    "      KAMIKAZI  - a side left without a legal move WINS.\n"
    "      KING-RACE - the first side to crown a king wins.\n\n"
    TAN_TEXT
    "    During play F5 lets you move the pieces of both sides yourself, so\n"
    "  you can set up a position and then press F2 to let the computer take\n"
    "  it on. x hands the move to the other side.\n"
    TALL_ONLY
    "\n" DARK_GREEN_TEXT
    "    u takes back the last move, v replays a stored game from disk, one\n"
    "  move each time you press SPACE.\n"
    TALL_ONLY
    "\n",

    // The summary, shown on the way out.
    WHITE_TEXT "\n                         THANK YOU FOR PLAYING\n\n"
    GREEN_TEXT
    "    BRELLOWICKSEN is free to copy and to give away. Pass it on whole:\n"
    "  the program, its help and its stored games together.\n\n"
    YELLOW_TEXT
    "    Every board from 4 by 4 to 10 by 10, any number of men, either colour\n"
    "  of square and three ways to win: there is always a new game to try.\n\n"
    TAN_TEXT
    "    Remember the golden rules of Italian draughts: if you can jump, you\n"
    "  must; take the most pieces you can; men never capture kings.\n"
    TALL_ONLY
    "\n" GREY_TEXT
    "    Good luck with your next game!\n"
    TALL_ONLY
    "\n",
};

// ESC makes runExitPages leave its loop; going on leads to the typing page.
inline constexpr const char* SUMMARY_PROMPT = "  SPACE or a mouse click goes on, ESC leaves straight away.";

// The two ways out match runExitPages: a result of 0 from showTypingPage ends the loop, and any
// other shows the maker's pages from the start.
inline constexpr const char* TYPING_PAGE =
    "  THE SCRIBBLE PAD\n"
    "\n"
    "  Before you leave, the screen is yours: type anything you like below.\n"
    "  RETURN starts a new line, BACKSPACE rubs out, the arrow keys move about.\n"
    "\n"
    "  Type ! to see the information pages again,\n"
    "  or press ESC or a mouse button to finish.\n";

#undef WHITE_TEXT
#undef GREEN_TEXT
#undef YELLOW_TEXT
#undef TAN_TEXT
#undef DARK_GREEN_TEXT
#undef GREY_TEXT
#undef TALL_ONLY
