// The words of the title screen, the help pages, the notice and the information pages.
#pragma once

extern const char* const TITLE_BANNER;
extern const char* const TITLE_DESCRIPTION;
extern const char* const TITLE_PROMPT;
extern const char* const AUTHOR_LINE;
extern const char* const CONTINUE_PROMPT;
extern const char* const NOTICE_TEXT;
extern const char* const START_PROMPT;
extern const char* const HELP_BANNER;
extern const char* const HELP_RULES;
extern const char* const HELP_CONTROLS;
extern const char* const HELP_SUMMARY_TITLE;
extern const char* const HELP_SUMMARY;
extern const char* const MAKER_PAGES[3];
extern const char* const SUMMARY_PROMPT;
extern const char* const TYPING_PAGE;
